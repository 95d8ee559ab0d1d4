// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The nine labels of the pack as ordinary Qt widgets, each publishing its
// label's properties as Qt properties with enumerations named as in the
// stored forms. What Qt widgets have already stands for the rest: the
// widget's font is the label's font, its enabled and visible states the
// label's, and its layout or parent places it (Align); the click handlers are
// the clicked and doubleClicked signals.
#pragma once

#include "labelpack_export.h"

#include "LabelWidget.h"

#include "BeveLabel.h"
#include "DateTimeLabel.h"
#include "FileNameLabel.h"
#include "GradientLabel.h"
#include "Label3D.h"
#include "LedLabel.h"
#include "LinkLabel.h"
#include "SysInfoLabel.h"
#include "VersionLabel.h"

namespace lp {

//! Text raised or lowered in 3D (TLabel3D).
//!
//! Auto-sized to its caption at first; the white and grey copies are not counted in its size.
//!
//! ### Properties
//! | Property | Type | Default | What it is | On change |
//! |---|---|---|---|---|
//! | about | QString | empty | Stored with the form; otherwise unused | none |
//! | caption | QString | empty | The text shown; `&` marks the accelerator while showAccelChar is on | repaint, fit |
//! | color | QColor | clWindow | The background, while transparent is off; turns parentColor off | repaint |
//! | parentColor | bool | false | Follow the parent control's colour | none |
//! | fontColor | QColor | clWindowText | The caption's colour | repaint |
//! | transparent | bool | true | Leave the background to what lies behind the label | repaint |
//! | alignment | Qt::Alignment | Qt::AlignLeft | Where the caption sits across the label | repaint |
//! | textLayout | TextLayout | tlTop | Where the caption sits down a label taller than it | repaint |
//! | autoSize | bool | true | The label's size follows its caption and font | on: fit |
//! | wordWrap | bool | false | Break the caption into lines at the label's width | repaint, fit |
//! | showAccelChar | bool | true | `&` marks the next letter, `&&` shows one `&`; off shows each `&` | repaint |
//! | style3D | Effect | eNormal | eLowered: pressed in; eRaised: standing out; white and grey copies | repaint |
class LABELPACK_EXPORT TLabel3DWidget : public TLabelWidgetOf<TLabel3D> {
    LP_LABEL_WIDGET
    LP_LABEL3D_PROPERTIES(lp::TLabelWidget, LP_WIDGET_ENUM)
};

//! A caption beside a bevel line (TBevelLabel).
//!
//! Not auto-sized: 120 x 17 at first, and a font taller than the label makes it taller at the next
//! paint. The line runs through the middle row, on the side or sides the caption leaves free.
//!
//! ### Properties
//! | Property | Type | Default | What it is | On change |
//! |---|---|---|---|---|
//! | about | QString | empty | Stored with the form; otherwise unused | none |
//! | caption | QString | empty | The text beside the line | repaint |
//! | fontColor | QColor | clWindowText | The caption's colour | repaint |
//! | transparent | bool | false | Off fills the label with clWindow first | repaint |
//! | alignment | Qt::Alignment | Qt::AlignLeft | The caption's side; the line takes the other side, or both | repaint |
//! | textLayout | TextLayout | tlCenter | Where the caption sits down the label; the line stays in the middle | repaint |
//! | bevelStyle | BevelStyle | blLowered | blLowered: a groove, dark above light; blRaised: a ridge | repaint now |
//! | spacing | int | 4 | Pixels between caption and line, half on each side when centred | repaint now |
//! | style3D | Effect | leNormal | The caption plain, pressed in (leLowered) or standing out (leRaised) | repaint |
class LABELPACK_EXPORT TBevelLabelWidget : public TLabelWidgetOf<TBevelLabel> {
    LP_LABEL_WIDGET
    LP_BEVEL_LABEL_PROPERTIES(lp::TLabelWidget, LP_WIDGET_ENUM)
};

//! The link label as its widget holds it: the link's opening is announced
//! (linkActivated), and handed to the system's opener only while the widget
//! opens links itself.
class LABELPACK_EXPORT TLinkWidgetLabel : public TWidgetLabel<TLinkLabel> {
public:
    using TWidgetLabel::TWidgetLabel;
    //! Whether the command goes to the system's opener (on at first, as the
    //! label does).
    bool OpensLinks() const { return FOpensLinks; }
    //! Sets whether the command goes to the system's opener.
    void SetOpensLinks(bool Value) { FOpensLinks = Value; }

protected:
    //! Emits linkActivated, then opens the command if the widget opens links.
    void ExecuteCommand() override;

private:
    bool FOpensLinks = true;
};

//! A caption that opens its command when clicked (TLinkLabel).
//!
//! When the click that clickAction names comes, linkActivated(command) is
//! emitted, then the command goes to the system's opener unless
//! openExternalLinks is off, as with QLabel, so the program can handle the
//! link itself.
//!
//! Auto-sized to its caption at first.
//!
//! ### Properties
//! | Property | Type | Default | What it is | On change |
//! |---|---|---|---|---|
//! | about | QString | empty | Stored with the form; otherwise unused | none |
//! | caption | QString | empty | The text shown; `&` marks the accelerator while showAccelChar is on | repaint, fit |
//! | color | QColor | clWindow | The background, while transparent is off; turns parentColor off | repaint |
//! | fontColor | QColor | clWindowText | The caption's colour, except under the mouse | repaint |
//! | transparent | bool | false | Leave the background to what lies behind the label | repaint |
//! | alignment | Qt::Alignment | Qt::AlignLeft | Where the caption sits across the label | repaint |
//! | textLayout | TextLayout | tlTop | Where the caption sits down a label taller than it | repaint |
//! | autoSize | bool | true | The label's size follows its caption and font | on: fit |
//! | wordWrap | bool | false | Break the caption into lines at the label's width | repaint, fit |
//! | showAccelChar | bool | true | `&` marks the next letter, `&&` shows one `&`; off shows each `&` | repaint |
//! | command | QString | empty | What a click hands the system's opener: a URL, a file, a program | none |
//! | clickAction | ClickAction | acDblClick | Which click opens the command: acNone, acDblClick, acClick | none |
//! | focusColor | QColor | clMaroon | The caption's colour while the mouse is over the label | none (next hover) |
//! | focusCursor | Qt::CursorShape | Qt::PointingHandCursor | The mouse cursor over the label | none (next hover) |
//! | showCommand | ShowCommand | sShowNormal | How the window of what the opener starts is shown | none |
//! | openExternalLinks | bool | true | Off: a click only emits linkActivated; the opener is not called | none |
class LABELPACK_EXPORT TLinkLabelWidget : public TLabelWidgetOf<TLinkLabel, TLinkWidgetLabel> {
    LP_LABEL_WIDGET
    LP_LINK_LABEL_PROPERTIES(lp::TLabelWidget, LP_WIDGET_ENUM)
    LP_LABEL_PROPERTY(bool, openExternalLinks, setOpenExternalLinks, Held(), TLinkWidgetLabel::OpensLinks,
                      TLinkWidgetLabel::SetOpensLinks)

public:
    //! The label's click action fired for command.
    Q_SIGNAL void linkActivated(const QString& command);
};

inline void TLinkWidgetLabel::ExecuteCommand()
{
    Q_EMIT static_cast<TLinkLabelWidget&>(Widget()).linkActivated(Command());
    if (FOpensLinks)
        TWidgetLabel::ExecuteCommand();
}

//! A caption filled with a colour gradient, with a shadow (TGradientLabel).
//!
//! Auto-sized to its caption at first: one line, every `&` drawn as itself, the shadow not counted.
//! The bands span the caption's width, not the label's.
//!
//! ### Properties
//! | Property | Type | Default | What it is | On change |
//! |---|---|---|---|---|
//! | about | QString | empty | Stored with the form; otherwise unused | none |
//! | caption | QString | empty | The one-line text the gradient fills; every `&` is drawn as itself | repaint, fit |
//! | color | QColor | clWindow | The background, always filled; turns parentColor off | repaint |
//! | parentColor | bool | true | Follow the parent control's colour | none |
//! | transparent | bool | false | Kept, yet the gradient label fills its colour either way | repaint |
//! | alignment | Qt::Alignment | Qt::AlignLeft | Where the caption sits across a label wider than it | repaint |
//! | textLayout | TextLayout | tlTop | Where the caption sits down a label taller than it | repaint |
//! | autoSize | bool | true | The label's size follows its caption and font, the shadow not counted | on: fit |
//! | showAccelChar | bool | true | Kept, yet every `&` is drawn as itself | repaint |
//! | startColor | QColor | clNavy | The leftmost band's colour | repaint |
//! | endColor | QColor | clBlue | The rightmost band's colour | repaint |
//! | count | int | 16 | Bands across the caption; any number is kept, 1 to 256 are drawn | repaint |
//! | shadow | bool | false | Draw the shadow beneath the caption | repaint |
//! | shadowColor | QColor | clBtnShadow | The shadow's one colour | repaint |
//! | shadowOffset | int | 1 | Pixels along both axes; a negative offset falls the opposite way | repaint |
//! | shadowDirection | Direction | sdDownRight | The corner the shadow falls toward | repaint |
class LABELPACK_EXPORT TGradientLabelWidget : public TLabelWidgetOf<TGradientLabel> {
    LP_LABEL_WIDGET
    LP_GRADIENT_LABEL_PROPERTIES(lp::TLabelWidget, LP_WIDGET_ENUM)
};

//! A number in seven-segment digits (TLedLabel); its width follows the
//! number of characters it shows.
//!
//! 15 x 34 at first: 15 pixels wide for each character shown, 34 high unless a layout or the
//! program sizes it. It has no caption: the widget's font plays no part.
//!
//! ### Properties
//! | Property | Type | Default | What it is | On change |
//! |---|---|---|---|---|
//! | about | QString | empty | Stored with the form; otherwise unused | none |
//! | value | int | 0 | The number shown; a minus sign takes a cell of its own | repaint; the width follows then |
//! | digitColor | QColor | clAqua | The lit segments | repaint |
//! | backGroundColor | QColor | clBlack | The fill behind the digits | repaint |
//! | borderColor | QColor | clTeal | The unlit segments, despite the name: no border is drawn | repaint |
class LABELPACK_EXPORT TLedLabelWidget : public TLabelWidgetOf<TLedLabel> {
    LP_LABEL_WIDGET
    LP_LED_LABEL_PROPERTIES(lp::TLabelWidget, LP_WIDGET_ENUM)
};

//! The current date and time (TDateTimeLabel); caption is the text shown,
//! which changes at the clock's ticks while active.
//!
//! Always auto-sized to its text, in which `&` is shown as itself; dates and times follow the
//! regional settings (RegionalLocale()). While transparent is off, it fills clWindow.
//!
//! ### Properties
//! | Property | Type | Default | What it is | On change |
//! |---|---|---|---|---|
//! | about | QString | empty | Stored with the form; otherwise unused | none |
//! | caption | QString | the time now | Read only: the date, a space, the time | ticks: repaint now, fit |
//! | fontColor | QColor | clWindowText | The caption's colour | repaint |
//! | transparent | bool | false | Leave the background to what lies behind the label | repaint |
//! | alignment | Qt::Alignment | Qt::AlignLeft | Where the text sits across a label wider than it | repaint |
//! | active | bool | false | Run the one-second clock; the text changes at the first tick after | none |
//! | showDate | bool | true | Show the date | repaint now, fit |
//! | showTime | bool | true | Show the time; with showDate off too, the text is empty | repaint now, fit |
//! | formatDate | FormatDate | fdShort | The regional short date (fdShort) or long date (fdFull) | repaint now, fit |
//! | formatTime | FormatTime | ftFull | Hours and minutes (ftShort), or with the seconds (ftFull) | repaint now, fit |
class LABELPACK_EXPORT TDateTimeLabelWidget : public TLabelWidgetOf<TDateTimeLabel> {
    LP_LABEL_WIDGET
    LP_DATE_TIME_LABEL_PROPERTIES(lp::TLabelWidget, LP_WIDGET_ENUM)
};

//! A file path shortened with "..." to fit (TFileNameLabel).
//!
//! 65 x 17 at first, and never sized by its text: give it its width, in a layout or with resize().
//! The path is measured and drawn in a default font and colour, never the widget's font.
//!
//! ### Properties
//! | Property | Type | Default | What it is | On change |
//! |---|---|---|---|---|
//! | about | QString | empty | Stored with the form; otherwise unused | none |
//! | fontColor | QColor | clWindowText | Kept, yet the path is drawn in the default colour | repaint |
//! | transparent | bool | false | Off fills the label with clWindow first | repaint |
//! | alignment | Qt::Alignment | Qt::AlignLeft | Where the path sits across the label | repaint |
//! | fileName | QString | empty | The path shown; leading folders give way to "..." to fit the width | repaint |
class LABELPACK_EXPORT TFileNameLabelWidget : public TLabelWidgetOf<TFileNameLabel> {
    LP_LABEL_WIDGET
    LP_FILE_NAME_LABEL_PROPERTIES(lp::TLabelWidget, LP_WIDGET_ENUM)
};

//! An item of the program's version information (TVersionLabel).
//!
//! Always auto-sized to its caption: the item's title, then the item, read from the running
//! program's version information when the widget is made (`<No version information>` without
//! any). Writing versionType or showTitle rebuilds the caption even with the value it holds.
//!
//! ### Properties
//! | Property | Type | Default | What it is | On change |
//! |---|---|---|---|---|
//! | about | QString | empty | Stored with the form; otherwise unused | none |
//! | color | QColor | clWindow | The background, while transparent is off; turns parentColor off | repaint |
//! | parentColor | bool | true | Follow the parent control's colour | none |
//! | fontColor | QColor | clWindowText | The caption's colour | repaint |
//! | transparent | bool | false | Leave the background to what lies behind the label | repaint |
//! | alignment | Qt::Alignment | Qt::AlignLeft | Where the caption sits across the label | repaint |
//! | textLayout | TextLayout | tlTop | Where the caption sits down a label taller than it | repaint |
//! | wordWrap | bool | false | Break the caption into lines at the label's width | repaint, fit |
//! | showAccelChar | bool | true | `&` marks the next letter, `&&` shows one `&`; off shows each `&` | repaint |
//! | versionType | VersionType | vtComments | The item shown: vtCompanyName, vtFileVersion ... | repaint, fit |
//! | showTitle | bool | true | Show the item's title from comments before it, one space apart | repaint, fit |
//! | comments | QStringList | "Comments:" ... | Line i titles item i; emptied, it refills | none |
class LABELPACK_EXPORT TVersionLabelWidget : public TLabelWidgetOf<TVersionLabel> {
    LP_LABEL_WIDGET
    LP_VERSION_LABEL_PROPERTIES(lp::TLabelWidget, LP_WIDGET_ENUM)
};

//! An item of system information (TSysInfoLabel).
//!
//! Always auto-sized to its caption: the item's title, then the item. Writing veiwSysInfo or
//! showTitle rebuilds the caption even with the value it holds, and reads the memory figures again.
//!
//! ### Properties
//! | Property | Type | Default | What it is | On change |
//! |---|---|---|---|---|
//! | about | QString | empty | Stored with the form; otherwise unused | none |
//! | color | QColor | clWindow | The background, while transparent is off; turns parentColor off | repaint |
//! | parentColor | bool | true | Follow the parent control's colour | none |
//! | fontColor | QColor | clWindowText | The caption's colour | repaint |
//! | transparent | bool | false | Leave the background to what lies behind the label | repaint |
//! | alignment | Qt::Alignment | Qt::AlignLeft | Where the caption sits across the label | repaint |
//! | textLayout | TextLayout | tlTop | Where the caption sits down a label taller than it | repaint |
//! | wordWrap | bool | false | Break the caption into lines at the label's width | repaint, fit |
//! | showAccelChar | bool | true | `&` marks the next letter, `&&` shows one `&`; off shows each `&` | repaint |
//! | veiwSysInfo | ViewSysInfo | svTotalPhysicalMemory | The item: memory in bytes, its load in percent | repaint, fit |
//! | showTitle | bool | true | Show the item's title from comments before it, one space apart | repaint, fit |
//! | comments | QStringList | "Total Physical Memory:" ... | Line i titles item i; emptied, it refills | repaint now |
class LABELPACK_EXPORT TSysInfoLabelWidget : public TLabelWidgetOf<TSysInfoLabel> {
    LP_LABEL_WIDGET
    LP_SYS_INFO_LABEL_PROPERTIES(lp::TLabelWidget, LP_WIDGET_ENUM)
};

}  // namespace lp
