// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "LinkLabel.h"

#include "ControlTables.h"
#include "Shell.h"
#include "TypInfo.h"

#include <array>

namespace lp {

namespace {

// By ordinal of TShow, sHide to sShowNormal.
constexpr std::array<int, 12> ShowCommands = {
    SW_HIDE,          SW_MAXIMIZE,      SW_MINIMIZE,        SW_RESTORE, SW_SHOW,           SW_SHOWDEFAULT,
    SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED, SW_SHOWMINNOACTIVE, SW_SHOWNA,  SW_SHOWNOACTIVATE, SW_SHOWNORMAL,
};

// A raw byte outside the enumeration (the demo writes 255 for "nothing
// chosen") opens the way a new label does.
int ShowCommandOf(TShow Show)
{
    // As an unsigned index, one upper bound check is enough: 3 gives SW_RESTORE, 11 is the last
    // entry, and 12 or more falls back to SW_SHOWNORMAL.
    const size_t Index = Show;
    return Index < ShowCommands.size() ? ShowCommands[Index] : SW_SHOWNORMAL;
}

}  // namespace

// Nothing repaints, because the colour is read only when the mouse enters; a change made during a
// hover shows at the next entry.
void TCustomLinkLabel::SetFocusColor(TColor Value)
{
    if (Value == FFocusColor)
        return;
    FFocusColor = Value;
}

void TCustomLinkLabel::SetFocusCursor(TCursor Value)
{
    if (Value == FFocusCursor)
        return;
    FFocusCursor = Value;
}

// The show value is translated at the moment of opening, so the field itself may hold a value
// outside the enumeration.
void TCustomLinkLabel::ExecuteCommand() { Shell().Open(FCommand, ShowCommandOf(FShowCommand)); }

// The inherited handling runs whatever the action is; the action decides only whether the command
// opens first.
void TCustomLinkLabel::Click()
{
    if (FClickAction == acClick)
        ExecuteCommand();
    TSelfDrawnLabel::Click();
}

void TCustomLinkLabel::DblClick()
{
    if (FClickAction == acDblClick)
        ExecuteCommand();
    TSelfDrawnLabel::DblClick();
}

// Opens the command at most once per press, provided the click handling leaves the action alone:
// with acClick the first call opens it, with acDblClick the second does, and with acNone neither.
void TCustomLinkLabel::AccessiblePress()
{
    Click();
    if (FClickAction == acDblClick)
        DblClick();
}

void TCustomLinkLabel::MouseEnter()
{
    // Saving again would take the hover values for the ones to give back,
    // and the label would keep them for good.
    if (!FInside) {
        FInside = true;
        FSavedCursor = Cursor();
        SetCursor(FFocusCursor);
        FSavedFontColor = Font().Color();
        Font().SetColor(FFocusColor);
    }
    if (FOnMouseEnter)
        FOnMouseEnter(this);
}

void TCustomLinkLabel::MouseLeave()
{
    if (FInside) {
        FInside = false;
        Font().SetColor(FSavedFontColor);
        SetCursor(FSavedCursor);
    }
    if (FOnMouseLeave)
        FOnMouseLeave(this);
}

void TCustomLinkLabel::SetParent(TWinControl* AParent)
{
    const bool Moved = AParent != Parent();
    TSelfDrawnLabel::SetParent(AParent);
    // Qt tells a leave only for a widget it finds under the pointer, and a
    // dock drag floats the label from a place the pointer has left.
    if (Moved && FInside)
        MouseLeave();
}

const TEnumInfo ClickActionInfo{"TClickAction", {"acNone", "acDblClick", "acClick"}};
// These twelve names follow the same order as ShowCommands; a value added or moved must change in
// both places.
const TEnumInfo ShowInfo{"TShow",
                         {"sHide", "sMaximize", "sMinimize", "sRestore", "sShow", "sShowDefault", "sShowMaximize",
                          "sShowMinimize", "sShowMinNoActive", "sShowNA", "sShowNoActive", "sShowNormal"}};

const TClassInfo& TLinkLabel::ClassInfo()
{
    using P = Published<TCustomLinkLabel>;
    // The accessors belong to TCustomLinkLabel, but the object made is a TLinkLabel. A property
    // equal to its declared default is not stored in a form, so each default here must match what
    // a new label starts with.
    static const TClassInfo Info{
        QStringLiteral("TLinkLabel"),
        &TSelfDrawnLabel::ClassInfo(),
        {
            P::Str("About", &TCustomLinkLabel::About, &TCustomLinkLabel::SetAbout),
            ControlProps::Align(),
            SelfDrawnProps::Alignment(),
            ControlProps::Anchors(),
            SelfDrawnProps::AutoSize(),
            ControlProps::BiDiMode(),
            ControlProps::Caption(),
            P::Enum<TClickAction>("ClickAction", &TCustomLinkLabel::ClickAction, &TCustomLinkLabel::SetClickAction,
                                  ClickActionInfo, acDblClick),
            ControlProps::Color(),
            P::Str("Command", &TCustomLinkLabel::Command, &TCustomLinkLabel::SetCommand),
            ControlProps::Constraints(),
            ControlProps::DragCursor(),
            ControlProps::DragKind(),
            ControlProps::DragMode(),
            ControlProps::Enabled(),
            P::Int<TColor>("FocusColor", &TCustomLinkLabel::FocusColor, &TCustomLinkLabel::SetFocusColor, clMaroon,
                           &ColorIdents),
            SelfDrawnProps::FocusControl(),
            P::Int<TCursor>("FocusCursor", &TCustomLinkLabel::FocusCursor, &TCustomLinkLabel::SetFocusCursor,
                            crHandPoint, &CursorIdents),
            ControlProps::Font(),
            ControlProps::ParentBiDiMode(),
            ControlProps::ParentColor(),
            ControlProps::ParentFont(),
            ControlProps::ParentShowHint(),
            ControlProps::PopupMenu(),
            P::Enum<TShow>("ShowCommand", &TCustomLinkLabel::ShowCommand, &TCustomLinkLabel::SetShowCommand, ShowInfo,
                           sShowNormal),
            SelfDrawnProps::ShowAccelChar(),
            ControlProps::ShowHint(),
            SelfDrawnProps::Transparent(),
            SelfDrawnProps::Layout(),
            ControlProps::Visible(),
            SelfDrawnProps::WordWrap(),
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
            P::Event<TNotifyEvent>("OnMouseEnter", &TCustomLinkLabel::SetOnMouseEnter),
            P::Event<TNotifyEvent>("OnMouseLeave", &TCustomLinkLabel::SetOnMouseLeave),
            ControlProps::OnStartDock(),
            ControlProps::OnStartDrag(),
        },
        [](TComponent* Owner) -> TComponent* { return new TLinkLabel(Owner); },
    };
    return Info;
}

}  // namespace lp
