#include "SelfDrawnLabel.h"

namespace lp {

TSelfDrawnLabel::TSelfDrawnLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetControlStyle(ControlStyle() | csOpaque | csReplicatable);
    SetWidth(65);
    SetHeight(17);
}

void TSelfDrawnLabel::SetAlignment(TAlignment Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Invalidate();
}

void TSelfDrawnLabel::SetAutoSize(bool Value)
{
    if (Value == FAutoSize)
        return;
    FAutoSize = Value;
    AdjustBounds();
}

void TSelfDrawnLabel::SetLayout(TTextLayout Value)
{
    if (Value == FLayout)
        return;
    FLayout = Value;
    Invalidate();
}

void TSelfDrawnLabel::SetShowAccelChar(bool Value)
{
    if (Value == FShowAccelChar)
        return;
    FShowAccelChar = Value;
    Invalidate();
    AccessibleNameChanged(*this);
}

void TSelfDrawnLabel::SetWordWrap(bool Value)
{
    if (Value == FWordWrap)
        return;
    FWordWrap = Value;
    AdjustBounds();
    Invalidate();
}

void TSelfDrawnLabel::SetTransparent(bool Value)
{
    if (Value == Transparent())
        return;
    SetControlStyle(Value ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
    Invalidate();
}

void TSelfDrawnLabel::SetFocusControl(TWinControl* Value)
{
    FFocusControl = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TSelfDrawnLabel::Notification(TComponent* AComponent, TOperation Operation)
{
    TGraphicControl::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FFocusControl)
        FFocusControl = nullptr;
}

QString TSelfDrawnLabel::GetLabelText() const { return Caption(); }

QString TSelfDrawnLabel::AccessibleName() const
{
    const QString Text = GetLabelText();
    return FShowAccelChar ? StripAccelChars(Text) : Text;
}

void TSelfDrawnLabel::AdjustBounds()
{
    if (IsReading() || !FAutoSize)
        return;
    TRect R = ClientRect();
    MeasureOnScreen(Canvas(), [&] { MeasureCaption(R); });
    FitBoundsToCaption(*this, SizingAlignment(), R);
}

void TSelfDrawnLabel::MeasureCaption(TRect& R)
{
    Canvas().SetFont(Font());
    DrawText(Canvas(), GetLabelText(), R, DT_CALCRECT);
}

void TSelfDrawnLabel::TextChanged()
{
    Invalidate();
    AdjustBounds();
    AccessibleNameChanged(*this);
}

void TSelfDrawnLabel::FontChanged()
{
    TGraphicControl::FontChanged();
    AdjustBounds();
}

void TSelfDrawnLabel::Loaded()
{
    TGraphicControl::Loaded();
    AdjustBounds();
}

bool TSelfDrawnLabel::DialogChar(QChar Key)
{
    return FocusByAccelerator(FFocusControl, Enabled() && FShowAccelChar, Key, Caption());
}

const TClassInfo& TSelfDrawnLabel::ClassInfo()
{
    static const TClassInfo Info{QStringLiteral("TSelfDrawnLabel"), &TControl::ClassInfo(), {}, nullptr};
    return Info;
}

namespace SelfDrawnProps {

using P = Published<TSelfDrawnLabel>;

TPropInfo Alignment()
{
    return P::Enum<TAlignment>("Alignment", &TSelfDrawnLabel::Alignment, &TSelfDrawnLabel::SetAlignment,
                               AlignmentInfo, taLeftJustify);
}
TPropInfo AutoSize()
{
    return P::Bool("AutoSize", &TSelfDrawnLabel::AutoSize, &TSelfDrawnLabel::SetAutoSize, true);
}
TPropInfo FocusControl()
{
    return P::Component<TWinControl>("FocusControl", &TSelfDrawnLabel::FocusControl,
                                     &TSelfDrawnLabel::SetFocusControl);
}
TPropInfo Layout(std::optional<TTextLayout> Default)
{
    return P::Enum<TTextLayout>("Layout", &TSelfDrawnLabel::Layout, &TSelfDrawnLabel::SetLayout, TextLayoutInfo,
                                Default);
}
TPropInfo ShowAccelChar()
{
    return P::Bool("ShowAccelChar", &TSelfDrawnLabel::ShowAccelChar, &TSelfDrawnLabel::SetShowAccelChar, true);
}
TPropInfo Transparent()
{
    return P::Bool("Transparent", &TSelfDrawnLabel::Transparent, &TSelfDrawnLabel::SetTransparent, false);
}
TPropInfo WordWrap()
{
    return P::Bool("WordWrap", &TSelfDrawnLabel::WordWrap, &TSelfDrawnLabel::SetWordWrap, false);
}

}  // namespace SelfDrawnProps

}  // namespace lp
