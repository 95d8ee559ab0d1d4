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
class LABELPACK_EXPORT TLabel3DWidget : public TLabelWidgetOf<TLabel3D> {
    LP_LABEL_WIDGET
    LP_WIDGET_ENUM(Effect, eNormal, eLowered, eRaised)
    LP_ABOUT_PROPERTY(TLabel3D)
    LP_TEXT_PROPERTIES
    LP_LABEL_PROPERTY(Effect, style3D, setStyle3D, Label(), TLabel3D::Style3D, TLabel3D::SetStyle3D)
};

//! A caption beside a bevel line (TBevelLabel).
class LABELPACK_EXPORT TBevelLabelWidget : public TLabelWidgetOf<TBevelLabel> {
    LP_LABEL_WIDGET
    LP_WIDGET_ENUM(BevelStyle, blLowered, blRaised)
    LP_WIDGET_ENUM(Effect, leNormal, leLowered, leRaised)
    LP_ABOUT_PROPERTY(TBevelLabel)
    LP_CAPTION_PROPERTY
    LP_FONT_COLOR_PROPERTY
    LP_PLACEMENT_PROPERTIES
    LP_LAYOUT_PROPERTY
    LP_LABEL_PROPERTY(BevelStyle, bevelStyle, setBevelStyle, Label(), TBevelLabel::BevelStyle,
                      TBevelLabel::SetBevelStyle)
    LP_LABEL_PROPERTY(int, spacing, setSpacing, Label(), TBevelLabel::Spacing, TBevelLabel::SetSpacing)
    LP_LABEL_PROPERTY(Effect, style3D, setStyle3D, Label(), TBevelLabel::Style3D, TBevelLabel::SetStyle3D)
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
class LABELPACK_EXPORT TLinkLabelWidget : public TLabelWidgetOf<TLinkLabel, TLinkWidgetLabel> {
    LP_LABEL_WIDGET
    LP_WIDGET_ENUM(ClickAction, acNone, acDblClick, acClick)
    LP_WIDGET_ENUM(ShowCommand, sHide, sMaximize, sMinimize, sRestore, sShow, sShowDefault, sShowMaximize,
                   sShowMinimize, sShowMinNoActive, sShowNA, sShowNoActive, sShowNormal)
    LP_ABOUT_PROPERTY(TLinkLabel)
    LP_TEXT_PROPERTIES
    LP_LABEL_PROPERTY(QString, command, setCommand, Label(), TLinkLabel::Command, TLinkLabel::SetCommand)
    LP_LABEL_PROPERTY(ClickAction, clickAction, setClickAction, Label(), TLinkLabel::ClickAction,
                      TLinkLabel::SetClickAction)
    LP_LABEL_PROPERTY(QColor, focusColor, setFocusColor, Label(), TLinkLabel::FocusColor, TLinkLabel::SetFocusColor)
    LP_LABEL_PROPERTY(lp::TLabelWidget::Cursor, focusCursor, setFocusCursor, Label(), TLinkLabel::FocusCursor,
                      TLinkLabel::SetFocusCursor)
    LP_LABEL_PROPERTY(ShowCommand, showCommand, setShowCommand, Label(), TLinkLabel::ShowCommand,
                      TLinkLabel::SetShowCommand)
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
class LABELPACK_EXPORT TGradientLabelWidget : public TLabelWidgetOf<TGradientLabel> {
    LP_LABEL_WIDGET
    LP_WIDGET_ENUM(Direction, sdUpLeft, sdDownLeft, sdUpRight, sdDownRight)
    LP_ABOUT_PROPERTY(TGradientLabel)
    LP_CAPTION_PROPERTY
    LP_COLOR_PROPERTY
    LP_PLACEMENT_PROPERTIES
    LP_LAYOUT_PROPERTY
    LP_AUTO_SIZE_PROPERTY
    LP_SHOW_ACCEL_CHAR_PROPERTY
    LP_HINT_PROPERTIES
    LP_LABEL_PROPERTY(QColor, startColor, setStartColor, Label().Gradient(), TGradient::StartColor,
                      TGradient::SetStartColor)
    LP_LABEL_PROPERTY(QColor, endColor, setEndColor, Label().Gradient(), TGradient::EndColor, TGradient::SetEndColor)
    LP_LABEL_PROPERTY(int, count, setCount, Label().Gradient(), TGradient::Count, TGradient::SetCount)
    LP_LABEL_PROPERTY(bool, shadow, setShadow, Label(), TGradientLabel::Shadow, TGradientLabel::SetShadow)
    LP_LABEL_PROPERTY(QColor, shadowColor, setShadowColor, Label().ShadowProps(), TShadowProps::ShadowColor,
                      TShadowProps::SetShadowColor)
    LP_LABEL_PROPERTY(int, shadowOffset, setShadowOffset, Label().ShadowProps(), TShadowProps::Offset,
                      TShadowProps::SetOffset)
    LP_LABEL_PROPERTY(Direction, shadowDirection, setShadowDirection, Label().ShadowProps(), TShadowProps::Direction,
                      TShadowProps::SetDirection)
};

//! A number in seven-segment digits (TLedLabel); its width follows the
//! number of characters it shows.
class LABELPACK_EXPORT TLedLabelWidget : public TLabelWidgetOf<TLedLabel> {
    LP_LABEL_WIDGET
    LP_ABOUT_PROPERTY(TLedLabel)
    LP_TAG_PROPERTY
    LP_LABEL_PROPERTY(int, value, setValue, Label(), TLedLabel::Value, TLedLabel::SetValue)
    LP_LABEL_PROPERTY(QColor, digitColor, setDigitColor, Label(), TLedLabel::DigitColor, TLedLabel::SetDigitColor)
    LP_LABEL_PROPERTY(QColor, backGroundColor, setBackGroundColor, Label(), TLedLabel::BackGroundColor,
                      TLedLabel::SetBackGroundColor)
    LP_LABEL_PROPERTY(QColor, borderColor, setBorderColor, Label(), TLedLabel::BorderColor,
                      TLedLabel::SetBorderColor)
};

//! The current date and time (TDateTimeLabel); caption is the text shown,
//! which changes at the clock's ticks while active.
class LABELPACK_EXPORT TDateTimeLabelWidget : public TLabelWidgetOf<TDateTimeLabel> {
    LP_LABEL_WIDGET
    LP_WIDGET_ENUM(FormatDate, fdShort, fdFull)
    LP_WIDGET_ENUM(FormatTime, ftShort, ftFull)
    LP_ABOUT_PROPERTY(TDateTimeLabel)
    LP_LABEL_READ_PROPERTY(QString, caption, Label(), TDateTimeLabel::Caption)
    LP_FONT_COLOR_PROPERTY
    LP_PLACEMENT_PROPERTIES
    LP_LABEL_PROPERTY(bool, active, setActive, Label(), TDateTimeLabel::Active, TDateTimeLabel::SetActive)
    LP_LABEL_PROPERTY(bool, showDate, setShowDate, Label().Clock(), TClock::ShowDate, TClock::SetShowDate)
    LP_LABEL_PROPERTY(bool, showTime, setShowTime, Label().Clock(), TClock::ShowTime, TClock::SetShowTime)
    LP_LABEL_PROPERTY(FormatDate, formatDate, setFormatDate, Label().Clock(), TClock::FormatDate,
                      TClock::SetFormatDate)
    LP_LABEL_PROPERTY(FormatTime, formatTime, setFormatTime, Label().Clock(), TClock::FormatTime,
                      TClock::SetFormatTime)
};

//! A file path shortened with "..." to fit (TFileNameLabel).
class LABELPACK_EXPORT TFileNameLabelWidget : public TLabelWidgetOf<TFileNameLabel> {
    LP_LABEL_WIDGET
    LP_ABOUT_PROPERTY(TFileNameLabel)
    LP_FONT_COLOR_PROPERTY
    LP_PLACEMENT_PROPERTIES
    LP_LABEL_PROPERTY(QString, fileName, setFileName, Label(), TFileNameLabel::FileName, TFileNameLabel::SetFileName)
};

//! An item of the program's version information (TVersionLabel).
class LABELPACK_EXPORT TVersionLabelWidget : public TLabelWidgetOf<TVersionLabel> {
    LP_LABEL_WIDGET
    LP_WIDGET_ENUM(VersionType, LP_VERSION_TYPES(LP_ENUMERATOR))
    LP_INFO_PROPERTIES(TVersionLabel, VersionType, versionType, setVersionType, VersionType, SetVersionType)
};

//! An item of system information (TSysInfoLabel).
class LABELPACK_EXPORT TSysInfoLabelWidget : public TLabelWidgetOf<TSysInfoLabel> {
    LP_LABEL_WIDGET
    LP_WIDGET_ENUM(ViewSysInfo, LP_VIEW_SYS_INFOS(LP_ENUMERATOR))
    // Spelled as the label publishes it, so the name matches stored forms.
    LP_INFO_PROPERTIES(TSysInfoLabel, ViewSysInfo, veiwSysInfo, setVeiwSysInfo, VeiwSysInfo, SetVeiwSysInfo)
};

}  // namespace lp
