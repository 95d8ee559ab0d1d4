#include "StdCtrls.h"

namespace lp {

uint32_t AlignmentFlag(TAlignment Alignment)
{
    switch (Alignment) {
    case taRightJustify: return DT_RIGHT;
    case taCenter: return DT_CENTER;
    case taLeftJustify: break;
    }
    return DT_LEFT;
}

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetControlStyle(ControlStyle() | csOpaque | csReplicatable);
    SetBounds(0, 0, 65, 17);
}

void TCustomLabel::SetAlignment(TAlignment Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Invalidate();
}

void TCustomLabel::SetAutoSize(bool Value)
{
    if (Value == FAutoSize)
        return;
    FAutoSize = Value;
    AdjustBounds();
}

void TCustomLabel::SetLayout(TTextLayout Value)
{
    if (Value == FLayout)
        return;
    FLayout = Value;
    Invalidate();
}

void TCustomLabel::SetWordWrap(bool Value)
{
    if (Value == FWordWrap)
        return;
    FWordWrap = Value;
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool Value)
{
    if (Value == FShowAccelChar)
        return;
    FShowAccelChar = Value;
    Invalidate();
}

void TCustomLabel::SetTransparent(bool Value)
{
    if (Value == Transparent())
        return;
    SetControlStyle(Value ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
    Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* Value)
{
    FFocusControl = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation)
{
    TGraphicControl::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FFocusControl)
        FFocusControl = nullptr;
}

QString TCustomLabel::GetLabelText() const { return Caption(); }

QString TCustomLabel::PrepareText(uint32_t& Flags)
{
    QString Text = GetLabelText();
    if ((Flags & DT_CALCRECT) && (Text.isEmpty() || (FShowAccelChar && Text == QLatin1String("&"))))
        Text += QLatin1Char(' ');
    if (!FShowAccelChar)
        Flags |= DT_NOPREFIX;
    Flags = DrawTextBiDiModeFlags(Flags);
    Canvas().SetFont(Font());
    return Text;
}

void TCustomLabel::DoDrawText(TRect& R, uint32_t Flags)
{
    const QString Text = PrepareText(Flags);
    if (Enabled()) {
        DrawText(Canvas(), Text, R, Flags);
        return;
    }
    // Engraved in the button colours, whatever the font colour.
    OffsetRect(R, 1, 1);
    Canvas().Font().SetColor(clBtnHighlight);
    DrawText(Canvas(), Text, R, Flags);
    OffsetRect(R, -1, -1);
    Canvas().Font().SetColor(clBtnShadow);
    DrawText(Canvas(), Text, R, Flags);
}

void TCustomLabel::PaintCaption(const TTextDrawer& Draw)
{
    TCanvas& C = Canvas();
    if (!Transparent()) {
        C.Brush().Color = Color();
        C.Brush().Style = TBrushStyle::bsSolid;
        C.FillRect(ClientRect());
    }
    C.Brush().Style = TBrushStyle::bsClear;
    TRect R = ClientRect();
    const uint32_t Flags = DT_EXPANDTABS | (FWordWrap ? DT_WORDBREAK : 0) | AlignmentFlag(FAlignment);
    if (FLayout != tlTop) {
        TRect Calc = R;
        Draw(Calc, Flags | DT_CALCRECT);
        const int Shift = Height() - Calc.Bottom;
        OffsetRect(R, 0, FLayout == tlBottom ? Shift : Shift / 2);
    }
    Draw(R, Flags);
}

void TCustomLabel::Paint()
{
    PaintCaption([this](TRect& R, uint32_t Flags) { DoDrawText(R, Flags); });
}

void TCustomLabel::AdjustBounds()
{
    if (IsReading() || !FAutoSize)
        return;
    TRect R = ClientRect();
    // Measured as on the screen: the canvas draws nothing outside a paint.
    QImage* Painting = Canvas().Image();
    Canvas().Detach();
    DoDrawText(R, DT_EXPANDTABS | DT_CALCRECT | (FWordWrap ? DT_WORDBREAK : 0));
    if (Painting)
        Canvas().Attach(Painting);
    int X = Left();
    TAlignment Effective = FAlignment;
    if (UseRightToLeftAlignment() && Effective != taCenter)
        Effective = Effective == taLeftJustify ? taRightJustify : taLeftJustify;
    if (Effective == taRightJustify)
        X += Width() - R.Right;
    SetBounds(X, Top(), R.Right, R.Bottom);
}

void TCustomLabel::TextChanged()
{
    Invalidate();
    AdjustBounds();
}

void TCustomLabel::FontChanged()
{
    TGraphicControl::FontChanged();
    AdjustBounds();
}

void TCustomLabel::Loaded()
{
    TGraphicControl::Loaded();
    AdjustBounds();
}

bool TCustomLabel::DialogChar(QChar Key)
{
    if (!FFocusControl || !Enabled() || !FShowAccelChar || !IsAccel(Key, GetLabelText()))
        return false;
    if (!FFocusControl->CanFocus())
        return false;
    FFocusControl->SetFocus();
    return true;
}

namespace LabelProps {

using P = Published<TCustomLabel>;

TPropInfo Alignment()
{
    return P::Enum<TAlignment>("Alignment", &TCustomLabel::Alignment, &TCustomLabel::SetAlignment, AlignmentInfo,
                               taLeftJustify);
}
TPropInfo AutoSize() { return P::Bool("AutoSize", &TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize, true); }
TPropInfo FocusControl()
{
    return P::Component<TWinControl>("FocusControl", &TCustomLabel::FocusControl, &TCustomLabel::SetFocusControl);
}
TPropInfo Layout(std::optional<TTextLayout> Default)
{
    return P::Enum<TTextLayout>("Layout", &TCustomLabel::Layout, &TCustomLabel::SetLayout, TextLayoutInfo, Default);
}
TPropInfo ShowAccelChar()
{
    return P::Bool("ShowAccelChar", &TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar, true);
}
TPropInfo Transparent()
{
    return P::Bool("Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent, false);
}
TPropInfo WordWrap() { return P::Bool("WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap, false); }

}  // namespace LabelProps

const TClassInfo& TCustomLabel::ClassInfo()
{
    static const TClassInfo Info{QStringLiteral("TCustomLabel"), &TControl::ClassInfo(), {}, nullptr};
    return Info;
}

const TClassInfo& TLabel::ClassInfo()
{
    static const TClassInfo Info{
        QStringLiteral("TLabel"),
        &TCustomLabel::ClassInfo(),
        {
            ControlProps::Align(),
            LabelProps::Alignment(),
            LabelProps::AutoSize(),
            ControlProps::Caption(),
            ControlProps::Color(),
            ControlProps::Enabled(),
            LabelProps::FocusControl(),
            ControlProps::Font(),
            ControlProps::ParentColor(),
            ControlProps::ParentFont(),
            LabelProps::ShowAccelChar(),
            LabelProps::Transparent(),
            LabelProps::Layout(),
            ControlProps::Visible(),
            LabelProps::WordWrap(),
            ControlProps::OnClick(),
            ControlProps::OnDblClick(),
        },
        [](TComponent* Owner) -> TComponent* { return new TLabel(Owner); },
    };
    return Info;
}

void RegisterLabelClasses()
{
    RegisterClass(TCustomLabel::ClassInfo());
    RegisterClass(TLabel::ClassInfo());
}

}  // namespace lp
