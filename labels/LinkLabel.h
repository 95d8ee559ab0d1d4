// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A label that behaves as a hyperlink: under the mouse its caption takes the
// focus colour and the cursor becomes the focus cursor; a click or a double
// click hands its command to the shell's "Open" action.
#pragma once

#include "labelpack_export.h"

#include "SelfDrawnLabel.h"

namespace lp {

// Which mouse action opens the command: none, a double click (the default)
// or a single click.
enum TClickAction : uint8_t { acNone, acDblClick, acClick };

// How the window of whatever the shell starts is shown. The field is a raw
// byte: a value outside these twelve opens normally.
enum TShow : uint8_t {
    sHide,             // Hidden.
    sMaximize,         // Maximized, the same as sShowMaximize.
    sMinimize,         // Minimized, the next window activated.
    sRestore,          // Restored to its normal size and place.
    sShow,             // Activated at its current size and place.
    sShowDefault,      // As the started program asks.
    sShowMaximize,     // Maximized and activated.
    sShowMinimize,     // Minimized and activated.
    sShowMinNoActive,  // Minimized, the active window staying active.
    sShowNA,           // At its current size, not activated.
    sShowNoActive,     // At its last normal size, not activated.
    sShowNormal,       // Activated at its normal size; the default.
};

// The link label's behaviour, with nothing published: derive from it to
// publish another set.
class LABELPACK_EXPORT TCustomLinkLabel : public TSelfDrawnLabel {
    // The name the form reader knows the class by.
    LP_CLASS_NAME(TCustomLinkLabel)
public:
    // The self-drawn label's construction; the fields below start as shown.
    using TSelfDrawnLabel::TSelfDrawnLabel;

    // Stored with the form and otherwise unused.
    const QString& About() const { return FAbout; }
    // Only stores; nothing repaints.
    void SetAbout(const QString& Value) { FAbout = Value; }
    // FocusColor and FocusCursor only store: the new value shows the next
    // time the mouse comes over the label.
    TColor FocusColor() const { return FFocusColor; }
    // The caption's colour under the mouse; clMaroon by default.
    void SetFocusColor(TColor Value);
    // The cursor under the mouse; crHandPoint by default.
    TCursor FocusCursor() const { return FFocusCursor; }
    // Only stores, even while the mouse is over the label.
    void SetFocusCursor(TCursor Value);
    // Plain values read at the next opening; nothing on screen depends on them.
    const QString& Command() const { return FCommand; }
    // An empty command is handed to the shell all the same.
    void SetCommand(const QString& Value) { FCommand = Value; }
    // acDblClick by default.
    TClickAction ClickAction() const { return FClickAction; }
    // Takes effect at the next click.
    void SetClickAction(TClickAction Value) { FClickAction = Value; }
    // sShowNormal by default.
    TShow ShowCommand() const { return FShowCommand; }
    // Any byte is kept, the twelve values or not.
    void SetShowCommand(TShow Value) { FShowCommand = Value; }

    // Called with the label as Sender after it took or gave back its hover
    // colour and cursor.
    const TNotifyEvent& OnMouseEnter() const { return FOnMouseEnter; }
    // An empty handler calls nothing.
    void SetOnMouseEnter(TNotifyEvent Handler) { FOnMouseEnter = std::move(Handler); }
    // Runs after the label put back its colour and cursor.
    const TNotifyEvent& OnMouseLeave() const { return FOnMouseLeave; }
    // An empty handler calls nothing.
    void SetOnMouseLeave(TNotifyEvent Handler) { FOnMouseLeave = std::move(Handler); }

    // The command opens before OnClick or OnDblClick runs.
    void Click() override;
    // With acDblClick, opens the command, then runs OnDblClick.
    void DblClick() override;
    // Whether enabled or not: a disabled link still lights up, though its
    // engraved caption does not show the colour. An entry while the mouse is
    // already over the label (the window system tells one for the window a
    // floated label went to) keeps what the first one saved.
    void MouseEnter() override;
    // Puts back the colour and cursor of the moment the mouse came over the
    // label, replacing any change made meanwhile; a leave with the mouse
    // elsewhere puts nothing back.
    void MouseLeave() override;
    // A label taken to another parent (floated out of its dock, or docked
    // again) leaves the place the mouse was over: it gives its hover colour
    // and cursor back, and takes them again when the mouse enters it there.
    void SetParent(TWinControl* AParent) override;

    // Announced as a link, not as static text.
    QAccessible::Role AccessibleRole() const override { return QAccessible::Link; }
    bool HasPressAction() const override { return true; }
    // What the mouse gesture that ClickAction names does: a click for
    // acClick; for acDblClick a double click, which is a click and then the
    // double click; with acNone a click, which opens nothing.
    void AccessiblePress() override;

protected:
    // Hands Command to the shell with the show command of ShowCommand.
    // Virtual so that a holder can hear of the link's opening and open it
    // its own way (the Qt widget's linkActivated).
    virtual void ExecuteCommand();
    // As the platform label measures and sizes: through DoDrawText, as
    // painting measures (tabs expanded, word break, an empty caption one
    // space wide), keeping the edge the right-to-left alignment shows.
    void MeasureCaption(TRect& R) override { TLabelControl::MeasureCaption(R); }
    TAlignment SizingAlignment() const override { return TLabelControl::SizingAlignment(); }

private:
    QString FAbout;
    TColor FFocusColor = clMaroon;
    TCursor FFocusCursor = crHandPoint;
    TColor FSavedFontColor = clBlack;
    TCursor FSavedCursor = crDefault;
    // Between a mouse entry and the next leave.
    bool FInside = false;
    QString FCommand;
    TShow FShowCommand = sShowNormal;
    TClickAction FClickAction = acDblClick;
    TNotifyEvent FOnMouseEnter;
    TNotifyEvent FOnMouseLeave;
};

// The link label as placed on a form: TCustomLinkLabel with its
// properties published.
class LABELPACK_EXPORT TLinkLabel : public TCustomLinkLabel {
    // The name the form reader knows the class by.
    LP_CLASS_NAME(TLinkLabel)
public:
    // About, ClickAction, Command, FocusColor, FocusCursor, ShowCommand,
    // OnMouseEnter and OnMouseLeave among the self-drawn label's. A form
    // stores ClickAction, FocusColor, FocusCursor and ShowCommand only when
    // they differ from the constructor's values.
    static const TClassInfo& ClassInfo();
    using TCustomLinkLabel::TCustomLinkLabel;
};

// The names of TClickAction's values, for the form reader.
extern LABELPACK_EXPORT const TEnumInfo ClickActionInfo;
// The names of TShow's values, for the form reader.
extern LABELPACK_EXPORT const TEnumInfo ShowInfo;

}  // namespace lp
