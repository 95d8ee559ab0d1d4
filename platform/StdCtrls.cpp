/*
 * Paints, measures and sizes text labels, and describes their properties for the class tables.
 * Painting goes from Paint through PaintLabelCaption, which fills the background and places the
 * text, then calls back into DoDrawText. Auto-size sends DT_CALCRECT through the same DoDrawText,
 * so an override of it affects the measured size as well as the picture. Setters ignore an
 * unchanged value, then refit the bounds, repaint or both.
 */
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

QString PrepareLabelText(const TControl& Control, TCanvas& Canvas, QString Text, bool ShowAccelChar,
                         uint32_t& Flags)
{
    // Text is a by-value copy, so the added space reaches the measuring but not the stored
    // caption.
    if ((Flags & DT_CALCRECT) && (Text.isEmpty() || (ShowAccelChar && Text == QLatin1String("&"))))
        Text += QLatin1Char(' ');
    if (!ShowAccelChar)
        Flags |= DT_NOPREFIX;
    Flags = Control.DrawTextBiDiModeFlags(Flags);
    // Needed on each pass, because drawing a disabled label leaves the canvas font in clBtnShadow.
    Canvas.SetFont(Control.Font());
    return Text;
}

void DrawLabelText(TCanvas& Canvas, const QString& Text, TRect& R, uint32_t Flags, bool Enabled)
{
    if (Enabled) {
        DrawText(Canvas, Text, R, Flags);
        return;
    }
    // The highlight goes one pixel right and down, then the shadow copy covers it in place. The
    // two offsets cancel: R starting at (0,0) moves to (1,1) and comes back before the second
    // call.
    OffsetRect(R, 1, 1);
    Canvas.Font().SetColor(clBtnHighlight);
    DrawText(Canvas, Text, R, Flags);
    OffsetRect(R, -1, -1);
    Canvas.Font().SetColor(clBtnShadow);
    DrawText(Canvas, Text, R, Flags);
}

void PaintLabelCaption(TCanvas& Canvas, const TControl& Control, TAlignment Alignment, TTextLayout Layout,
                       bool WordWrap, const TTextDrawer& Draw)
{
    if (Control.ControlStyle() & csOpaque) {
        Canvas.Brush().Color = Control.Color();
        Canvas.Brush().Style = TBrushStyle::bsSolid;
        Canvas.FillRect(Control.ClientRect());
    }
    // Comes after the fill, which needs the solid brush.
    Canvas.Brush().Style = TBrushStyle::bsClear;
    TRect R = Control.ClientRect();
    const uint32_t Flags = DT_EXPANDTABS | (WordWrap ? DT_WORDBREAK : 0) | AlignmentFlag(Alignment);
    if (Layout != tlTop) {
        // Measuring overwrites its rectangle, so it works on a copy; R must keep the full client
        // width for the final draw to align in.
        TRect Calc = R;
        Draw(Calc, Flags | DT_CALCRECT);
        // With a height of 40 and a measured bottom of 14, Shift is 26: bottom layout moves the
        // text down 26, centre layout 13. If the text is taller, Shift is negative.
        const int Shift = Control.Height() - Calc.Bottom;
        OffsetRect(R, 0, Layout == tlBottom ? Shift : Shift / 2);
    }
    Draw(R, Flags);
}

void MeasureOnScreen(TCanvas& Canvas, const std::function<void()>& Measure)
{
    QImage* Painting = Canvas.Image();
    Canvas.Detach();
    try {
        Measure();
    } catch (...) {
        // The image goes back on before the exception travels on, so a failed measurement does not
        // leave an enclosing paint without its target. A canvas that had no image gets none.
        if (Painting)
            Canvas.Attach(Painting);
        throw;
    }
    if (Painting)
        Canvas.Attach(Painting);
}

// Needed where code works with physical sides, as AdjustBounds does; painting passes the plain
// alignment and leaves direction to DrawTextBiDiModeFlags.
TAlignment BiDiAlignment(const TControl& Control, TAlignment Alignment)
{
    if (!Control.UseRightToLeftAlignment() || Alignment == taCenter)
        return Alignment;
    return Alignment == taLeftJustify ? taRightJustify : taLeftJustify;
}

void FitBoundsToCaption(TControl& Control, TAlignment Alignment, const TRect& Extent)
{
    int X = Control.Left();
    // With Left 100, Width 80 and a measured width of 50, X becomes 130, and the right edge stays
    // at 180.
    if (Alignment == taRightJustify)
        X += Control.Width() - Extent.Right;
    Control.SetBounds(X, Control.Top(), Extent.Right, Extent.Bottom);
}

bool FocusByAccelerator(TWinControl* FocusControl, bool Active, QChar Key, const QString& Caption)
{
    if (!FocusControl || !Active || !IsAccel(Key, Caption) || !FocusControl->CanFocus())
        return false;
    FocusControl->SetFocus();
    return true;
}

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    // Starting with csOpaque makes Transparent() false, the default its property entry declares.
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
    // Switching on fits the bounds at once; switching off keeps the current size, since
    // AdjustBounds then returns early.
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
    // Still needed after AdjustBounds, which does nothing when AutoSize is off.
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool Value)
{
    if (Value == FShowAccelChar)
        return;
    FShowAccelChar = Value;
    Invalidate();
    // AccessibleName strips the accelerator marks only while this flag is on, so the name can
    // change with it.
    AccessibleNameChanged(*this);
}

void TCustomLabel::SetTransparent(bool Value)
{
    if (Value == Transparent())
        return;
    // The csOpaque bit is the only store for this property; PaintLabelCaption tests the same bit
    // before filling.
    SetControlStyle(Value ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
    Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* Value)
{
    FFocusControl = Value;
    // Asks for notice of Value's removal, so Notification can clear the pointer before it dangles.
    // A late notice from an earlier target does no harm, as only the current one is compared.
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

QString TCustomLabel::AccessibleName() const
{
    const QString Text = GetLabelText();
    return FShowAccelChar ? StripAccelChars(Text) : Text;
}

QString TCustomLabel::PrepareText(uint32_t& Flags)
{
    return PrepareLabelText(*this, Canvas(), GetLabelText(), FShowAccelChar, Flags);
}

void TCustomLabel::DoDrawText(TRect& R, uint32_t Flags)
{
    // PrepareText also changes Flags, so it must run before Flags is handed on to the drawing.
    const QString Text = PrepareText(Flags);
    DrawLabelText(Canvas(), Text, R, Flags, Enabled());
}

void TCustomLabel::PaintCaption(const TTextDrawer& Draw)
{
    PaintLabelCaption(Canvas(), *this, FAlignment, FLayout, FWordWrap, Draw);
}

void TCustomLabel::Paint()
{
    PaintCaption([this](TRect& R, uint32_t Flags) { DoDrawText(R, Flags); });
}

void TCustomLabel::AdjustBounds()
{
    // During reading, properties arrive one at a time; Loaded calls this again for the fit.
    if (IsReading() || !FAutoSize)
        return;
    // The current client width goes in as the limit for word wrap; the measured extent comes out
    // in R.
    TRect R = ClientRect();
    MeasureOnScreen(Canvas(), [&] { DoDrawText(R, DT_EXPANDTABS | DT_CALCRECT | (FWordWrap ? DT_WORDBREAK : 0)); });
    FitBoundsToCaption(*this, BiDiAlignment(*this, FAlignment), R);
}

void TCustomLabel::TextChanged()
{
    Invalidate();
    AdjustBounds();
    AccessibleNameChanged(*this);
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
    return FocusByAccelerator(FFocusControl, Enabled() && FShowAccelChar, Key, GetLabelText());
}

namespace LabelProps {

using P = Published<TCustomLabel>;

// The defaults in these entries repeat the initial state of a new TCustomLabel, so change both
// together.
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

// AutoSize, Caption and Enabled are not added here, though TLabel publishes them; a label that
// wants them passes them in Own. Duplicates are not filtered out.
std::vector<TPropInfo> WithPlatformLabelProps(std::vector<TPropInfo> Own)
{
    Own.insert(Own.end(), {
                              ControlProps::Align(),
                              Alignment(),
                              ControlProps::BiDiMode(),
                              ControlProps::Color(),
                              FocusControl(),
                              ControlProps::Font(),
                              ControlProps::ParentBiDiMode(),
                              ControlProps::ParentColor(),
                              ControlProps::ParentFont(),
                              ShowAccelChar(),
                              Transparent(),
                              Layout(),
                              ControlProps::Visible(),
                              WordWrap(),
                              ControlProps::OnClick(),
                              ControlProps::OnDblClick(),
                          });
    return Own;
}

}  // namespace LabelProps

const TClassInfo& TCustomLabel::ClassInfo()
{
    // The null stands where TLabel has its factory function, so this entry offers no way to create
    // an instance.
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
