// A label that behaves as a hyperlink: under the mouse its caption takes the
// focus colour and the cursor becomes the focus cursor; a click or a double
// click hands its command to the shell's "Open" action.
#pragma once

#include "SelfDrawnLabel.h"

namespace lp {

// Which mouse action opens the command.
enum TClickAction : uint8_t { acNone, acDblClick, acClick };

// How the window of whatever the shell starts is shown. The field is a raw
// byte: a value outside these twelve opens normally.
enum TShow : uint8_t {
    sHide,
    sMaximize,
    sMinimize,
    sRestore,
    sShow,
    sShowDefault,
    sShowMaximize,
    sShowMinimize,
    sShowMinNoActive,
    sShowNA,
    sShowNoActive,
    sShowNormal,
};

class TCustomLinkLabel : public TSelfDrawnLabel {
    LP_CLASS_NAME(TCustomLinkLabel)
public:
    // The self-drawn label's construction; the fields below start as shown.
    using TSelfDrawnLabel::TSelfDrawnLabel;

    const QString& About() const { return FAbout; }
    void SetAbout(const QString& Value) { FAbout = Value; }
    // FocusColor and FocusCursor only store: the new value shows the next
    // time the mouse comes over the label.
    TColor FocusColor() const { return FFocusColor; }
    void SetFocusColor(TColor Value);
    TCursor FocusCursor() const { return FFocusCursor; }
    void SetFocusCursor(TCursor Value);
    // Plain values read at the next opening; nothing on screen depends on them.
    const QString& Command() const { return FCommand; }
    void SetCommand(const QString& Value) { FCommand = Value; }
    TClickAction ClickAction() const { return FClickAction; }
    void SetClickAction(TClickAction Value) { FClickAction = Value; }
    TShow ShowCommand() const { return FShowCommand; }
    void SetShowCommand(TShow Value) { FShowCommand = Value; }

    // Called with the label as Sender after it took or gave back its hover
    // colour and cursor.
    const TNotifyEvent& OnMouseEnter() const { return FOnMouseEnter; }
    void SetOnMouseEnter(TNotifyEvent Handler) { FOnMouseEnter = std::move(Handler); }
    const TNotifyEvent& OnMouseLeave() const { return FOnMouseLeave; }
    void SetOnMouseLeave(TNotifyEvent Handler) { FOnMouseLeave = std::move(Handler); }

    // The command opens before OnClick or OnDblClick runs.
    void Click() override;
    void DblClick() override;
    // Whether enabled or not: a disabled link still lights up, though its
    // engraved caption does not show the colour.
    void MouseEnter() override;
    // Puts back the colour and cursor of the moment the mouse came over the
    // label, replacing any change made meanwhile.
    void MouseLeave() override;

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
    QString FCommand;
    TShow FShowCommand = sShowNormal;
    TClickAction FClickAction = acDblClick;
    TNotifyEvent FOnMouseEnter;
    TNotifyEvent FOnMouseLeave;
};

class TLinkLabel : public TCustomLinkLabel {
    LP_CLASS_NAME(TLinkLabel)
public:
    static const TClassInfo& ClassInfo();
    using TCustomLinkLabel::TCustomLinkLabel;
};

extern const TEnumInfo ClickActionInfo;
extern const TEnumInfo ShowInfo;

}  // namespace lp
