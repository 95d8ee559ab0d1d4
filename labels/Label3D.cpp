// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Label3D.h"

#include "ControlTables.h"
#include "DrawText.h"
#include "TypInfo.h"

namespace lp {

// Draws a caption up to three times to give it depth, and ties that drawing to a label and to the
// form reader. On a repaint, Paint hands PaintCaption a callback; it goes through DoDrawText3D,
// which prepares the text and turns the style into two flags for DrawText3D. The shifted copies
// come first and the caption last, so the caption covers them where they overlap. DrawText3D
// leaves the canvas font in the caption's colour.
void DrawText3D(TCanvas& Canvas, const QString& Text, TRect& R, uint32_t Flags, bool Lowered, bool Raised,
                TColor FontColor, bool Enabled)
{
    // Lowered alone picks the colours, so it wins if a caller sets both flags.
    const TColor DownRight = Lowered ? clWhite : clGray;
    const TColor UpLeft = Lowered ? clGray : clWhite;
    if (Lowered || Raised) {
        // The shifts go into Copy, and R keeps its place for the caption: with R's left edge at
        // 10, the copies start at 11 and 9 and the caption at 10.
        TRect Copy = R;
        OffsetRect(Copy, 1, 1);
        Canvas.Font().SetColor(DownRight);
        DrawText(Canvas, Text, Copy, Flags);
        Copy = R;
        OffsetRect(Copy, -1, -1);
        Canvas.Font().SetColor(UpLeft);
        DrawText(Canvas, Text, Copy, Flags);
    }
    // Disabling changes only this colour; the copies keep their white and grey.
    Canvas.Font().SetColor(Enabled ? FontColor : clGrayText);
    DrawText(Canvas, Text, R, Flags);
}

TLabel3D::TLabel3D(TComponent* AOwner) : TCustomLabel(AOwner)
{
    SetTransparent(true);
    SetParentColor(false);
}

void TLabel3D::SetStyle3D(TEffect Value)
{
    if (Value == FStyle3D)
        return;
    FStyle3D = Value;
    Invalidate();
}

void TLabel3D::DoDrawText3D(TRect& R, uint32_t Flags)
{
    const QString Text = PrepareText(Flags);
    // At most one of the two flags is true; eNormal makes both false, and only the caption is
    // drawn.
    DrawText3D(Canvas(), Text, R, Flags, FStyle3D == eLowered, FStyle3D == eRaised, Font().Color(), Enabled());
}

void TLabel3D::Paint()
{
    PaintCaption([this](TRect& R, uint32_t Flags) { DoDrawText3D(R, Flags); });
}

const TEnumInfo EffectInfo{"TEffect", {"eNormal", "eLowered", "eRaised"}};

const TClassInfo& TLabel3D::ClassInfo()
{
    using P = Published<TLabel3D>;
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. Building it also asks the base class for its table.
    static const TClassInfo Info{
        QStringLiteral("TLabel3D"),
        &TCustomLabel::ClassInfo(),
        {
            P::Str("About", &TLabel3D::About, &TLabel3D::SetAbout),
            ControlProps::Align(),
            LabelProps::Alignment(),
            ControlProps::Anchors(),
            LabelProps::AutoSize(),
            ControlProps::BiDiMode(),
            ControlProps::Caption(),
            ControlProps::Color(),
            ControlProps::Constraints(),
            ControlProps::DragCursor(),
            ControlProps::DragKind(),
            ControlProps::DragMode(),
            ControlProps::Enabled(),
            LabelProps::FocusControl(),
            ControlProps::Font(),
            ControlProps::ParentBiDiMode(),
            ControlProps::ParentColor(),
            ControlProps::ParentFont(),
            ControlProps::ParentShowHint(),
            ControlProps::PopupMenu(),
            LabelProps::ShowAccelChar(),
            ControlProps::ShowHint(),
            P::Enum<TEffect>("Style3D", &TLabel3D::Style3D, &TLabel3D::SetStyle3D, EffectInfo, eNormal),
            LabelProps::Transparent(),
            LabelProps::Layout(),
            ControlProps::Visible(),
            LabelProps::WordWrap(),
            ControlProps::OnClick(),
            ControlProps::OnContextPopup(),
            ControlProps::OnDblClick(),
            ControlProps::OnDragDrop(),
            ControlProps::OnDragOver(),
            ControlProps::OnEndDock(),
            ControlProps::OnEndDrag(),
            ControlProps::OnMouseDown(),
            ControlProps::OnMouseMove(),
            ControlProps::OnMouseUp(),
            ControlProps::OnStartDock(),
            ControlProps::OnStartDrag(),
        },
        [](TComponent* Owner) -> TComponent* { return new TLabel3D(Owner); },
    };
    return Info;
}

}  // namespace lp
