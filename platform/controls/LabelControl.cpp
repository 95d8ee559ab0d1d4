// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "LabelControl.h"

#include "Accessibility.h"
#include "ControlTables.h"
#include "DrawText.h"
#include "TypInfo.h"
#include "WinControl.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <limits>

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

TAlignment BiDiAlignment(const TControl& Control, TAlignment Alignment)
{
    if (!Control.UseRightToLeftAlignment() || Alignment == taCenter)
        return Alignment;
    return Alignment == taLeftJustify ? taRightJustify : taLeftJustify;
}

TLabelControl::TLabelControl(TComponent* AOwner) : TGraphicControl(AOwner)
{
    SetControlStyle(ControlStyle() | csOpaque | csReplicatable);
}

void TLabelControl::SetAlignment(TAlignment Value)
{
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Invalidate();
}

void TLabelControl::SetAutoSize(bool Value)
{
    if (Value == FAutoSize)
        return;
    FAutoSize = Value;
    AdjustBounds();
}

void TLabelControl::SetLayout(TTextLayout Value)
{
    if (Value == FLayout)
        return;
    FLayout = Value;
    Invalidate();
}

void TLabelControl::SetWordWrap(bool Value)
{
    if (Value == FWordWrap)
        return;
    FWordWrap = Value;
    AdjustBounds();
    Invalidate();
}

// The accessible name leaves out the marks only while they mark.
void TLabelControl::SetShowAccelChar(bool Value)
{
    if (Value == FShowAccelChar)
        return;
    FShowAccelChar = Value;
    Invalidate();
    AccessibleNameChanged(*this);
}

void TLabelControl::SetTransparent(bool Value)
{
    if (Value == Transparent())
        return;
    SetControlStyle(Value ? ControlStyle() & ~csOpaque : ControlStyle() | csOpaque);
    Invalidate();
}

void TLabelControl::SetFocusControl(TWinControl* Value)
{
    FFocusControl = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TLabelControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TGraphicControl::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FFocusControl)
        FFocusControl = nullptr;
}

QString TLabelControl::GetLabelText() const { return Caption(); }

QString TLabelControl::AccessibleName() const
{
    const QString Text = GetLabelText();
    return FShowAccelChar ? StripAccelChars(Text) : Text;
}

QString TLabelControl::PrepareText(uint32_t& Flags)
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

void TLabelControl::DoDrawText(TRect& R, uint32_t Flags)
{
    const QString Text = PrepareText(Flags);
    if (Enabled()) {
        DrawText(Canvas(), Text, R, Flags);
        return;
    }
    OffsetRect(R, 1, 1);
    Canvas().Font().SetColor(clBtnHighlight);
    DrawText(Canvas(), Text, R, Flags);
    OffsetRect(R, -1, -1);
    Canvas().Font().SetColor(clBtnShadow);
    DrawText(Canvas(), Text, R, Flags);
}

void TLabelControl::PaintCaption(const TTextDrawer& Draw)
{
    if (!Transparent() && HasFace()) {
        Canvas().Brush().Color = FaceColor();
        Canvas().Brush().Style = TBrushStyle::bsSolid;
        Canvas().FillRect(ClientRect());
    }
    Canvas().Brush().Style = TBrushStyle::bsClear;
    TRect R = ClientRect();
    const uint32_t Flags = DT_EXPANDTABS | (FWordWrap ? DT_WORDBREAK : 0) | AlignmentFlag(FAlignment);
    if (FLayout != tlTop) {
        TRect Calc = R;
        Draw(Calc, Flags | DT_CALCRECT);
        // In 64 bits, as a control may be any int tall; the offset rectangle
        // keeps its bottom at the largest int rather than wrapping.
        const int64_t Shift = int64_t{Height()} - Calc.Bottom;
        const int64_t Down = FLayout == tlBottom ? Shift : Shift / 2;
        OffsetRect(R, 0, static_cast<int>(std::clamp<int64_t>(Down, std::numeric_limits<int>::min(),
                                                                std::numeric_limits<int>::max())));
    }
    Draw(R, Flags);
}

void TLabelControl::Paint()
{
    PaintCaption([this](TRect& R, uint32_t Flags) { DoDrawText(R, Flags); });
}

void TLabelControl::MeasureCaption(TRect& R)
{
    DoDrawText(R, DT_EXPANDTABS | DT_CALCRECT | (FWordWrap ? DT_WORDBREAK : 0));
}

TAlignment TLabelControl::SizingAlignment() const { return BiDiAlignment(*this, FAlignment); }

// Measured with the canvas off any image it paints into, so a measure from
// inside a paint draws nothing there.
QSize TLabelControl::CaptionSize(int AWidth)
{
    TRect R = Rect(0, 0, AWidth, Height());
    QImage* Painting = Canvas().Image();
    Canvas().Detach();
    try {
        MeasureCaption(R);
    } catch (...) {
        if (Painting)
            Canvas().Attach(Painting);
        throw;
    }
    if (Painting)
        Canvas().Attach(Painting);
    return {R.Right, R.Bottom};
}

// A right-justified caption keeps its right edge, the others their left edge.
void TLabelControl::AdjustBounds()
{
    if (IsReading() || !FAutoSize)
        return;
    // The size the constraints let the caption have is the one whose edge
    // is kept: measured from the caption's own width, a bounded label's
    // right edge would move by what the bounds took off or added.
    const QSize Size = Constraints().Bound(CaptionSize(Width()));
    int X = Left();
    if (SizingAlignment() == taRightJustify)
        X = static_cast<int>(std::clamp<int64_t>(int64_t{X} + Width() - Size.width(), std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max()));
    SetBounds(X, Top(), Size.width(), Size.height());
}

// The width a wrapped caption is measured at is the one the label gave itself,
// never one a layout gave it, so the hint does not follow the layout.
QSize TLabelControl::SizeHint()
{
    if (!FAutoSize)
        return TGraphicControl::SizeHint();
    return CaptionSize(PreferredSize().width());
}

QSize TLabelControl::MinimumSizeHint()
{
    if (!FAutoSize || !FWordWrap)
        return SizeHint();
    // As narrow as the widest word, as high as one line.
    const QSize Words = CaptionSize(1);
    const QSize Line = CaptionSize(QWIDGETSIZE_MAX);
    return {Words.width(), std::min(Line.height(), SizeHint().height())};
}

bool TLabelControl::HasHeightForWidth() const { return FAutoSize && FWordWrap; }

int TLabelControl::HeightForWidth(int AWidth)
{
    return HasHeightForWidth() ? CaptionSize(AWidth).height() : TGraphicControl::HeightForWidth(AWidth);
}

void TLabelControl::TextChanged()
{
    Invalidate();
    AdjustBounds();
    AccessibleNameChanged(*this);
}

void TLabelControl::FontChanged()
{
    TGraphicControl::FontChanged();
    AdjustBounds();
}

void TLabelControl::Loaded()
{
    TGraphicControl::Loaded();
    AdjustBounds();
}

bool TLabelControl::DialogChar(QChar Key)
{
    if (!FFocusControl || !Enabled() || !FShowAccelChar || !IsAccel(Key, GetLabelText()) || !FFocusControl->CanFocus())
        return false;
    FFocusControl->SetFocus();
    return true;
}

namespace LabelProps {

using P = Published<TLabelControl>;

TPropInfo Alignment()
{
    return P::Enum<TAlignment>("Alignment", &TLabelControl::Alignment, &TLabelControl::SetAlignment, AlignmentInfo,
                               taLeftJustify);
}
TPropInfo AutoSize() { return P::Bool("AutoSize", &TLabelControl::AutoSize, &TLabelControl::SetAutoSize, true); }
TPropInfo FocusControl()
{
    return P::Component<TWinControl>("FocusControl", &TLabelControl::FocusControl, &TLabelControl::SetFocusControl);
}
TPropInfo Layout(std::optional<TTextLayout> Default)
{
    return P::Enum<TTextLayout>("Layout", &TLabelControl::Layout, &TLabelControl::SetLayout, TextLayoutInfo, Default);
}
TPropInfo ShowAccelChar()
{
    return P::Bool("ShowAccelChar", &TLabelControl::ShowAccelChar, &TLabelControl::SetShowAccelChar, true);
}
TPropInfo Transparent()
{
    return P::Bool("Transparent", &TLabelControl::Transparent, &TLabelControl::SetTransparent, false);
}
TPropInfo WordWrap() { return P::Bool("WordWrap", &TLabelControl::WordWrap, &TLabelControl::SetWordWrap, false); }

}  // namespace LabelProps

}  // namespace lp
