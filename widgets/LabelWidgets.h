// The nine labels of the pack as ordinary Qt widgets, each publishing its
// label's main properties as Qt properties with enumerations named as in the
// stored forms.
#pragma once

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

class TLabel3DWidget : public TLabelWidgetOf<TLabel3D> {
    LP_LABEL_WIDGET
    LP_WIDGET_ENUM(Effect, eNormal, eLowered, eRaised)
    LP_TEXT_PROPERTIES
    LP_LABEL_PROPERTY(Effect, style3D, setStyle3D, Label(), TLabel3D::Style3D, TLabel3D::SetStyle3D)
};

class TBevelLabelWidget : public TLabelWidgetOf<TBevelLabel> {
    LP_LABEL_WIDGET
    LP_WIDGET_ENUM(BevelStyle, blLowered, blRaised)
    LP_WIDGET_ENUM(Effect, leNormal, leLowered, leRaised)
    LP_CAPTION_PROPERTY
    LP_FONT_COLOR_PROPERTY
    LP_PLACEMENT_PROPERTIES
    LP_LABEL_PROPERTY(BevelStyle, bevelStyle, setBevelStyle, Label(), TBevelLabel::BevelStyle,
                      TBevelLabel::SetBevelStyle)
    LP_LABEL_PROPERTY(int, spacing, setSpacing, Label(), TBevelLabel::Spacing, TBevelLabel::SetSpacing)
    LP_LABEL_PROPERTY(Effect, style3D, setStyle3D, Label(), TBevelLabel::Style3D, TBevelLabel::SetStyle3D)
};

class TLinkLabelWidget : public TLabelWidgetOf<TLinkLabel> {
    LP_LABEL_WIDGET
    LP_WIDGET_ENUM(ClickAction, acNone, acDblClick, acClick)
    LP_TEXT_PROPERTIES
    LP_LABEL_PROPERTY(QString, command, setCommand, Label(), TLinkLabel::Command, TLinkLabel::SetCommand)
    LP_LABEL_PROPERTY(ClickAction, clickAction, setClickAction, Label(), TLinkLabel::ClickAction,
                      TLinkLabel::SetClickAction)
    LP_LABEL_PROPERTY(QColor, focusColor, setFocusColor, Label(), TLinkLabel::FocusColor, TLinkLabel::SetFocusColor)
};

class TGradientLabelWidget : public TLabelWidgetOf<TGradientLabel> {
    LP_LABEL_WIDGET
    LP_WIDGET_ENUM(Direction, sdUpLeft, sdDownLeft, sdUpRight, sdDownRight)
    LP_CAPTION_PROPERTY
    LP_COLOR_PROPERTY
    LP_PLACEMENT_PROPERTIES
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

class TLedLabelWidget : public TLabelWidgetOf<TLedLabel> {
    LP_LABEL_WIDGET
    LP_LABEL_PROPERTY(int, value, setValue, Label(), TLedLabel::Value, TLedLabel::SetValue)
    LP_LABEL_PROPERTY(QColor, digitColor, setDigitColor, Label(), TLedLabel::DigitColor, TLedLabel::SetDigitColor)
    LP_LABEL_PROPERTY(QColor, backGroundColor, setBackGroundColor, Label(), TLedLabel::BackGroundColor,
                      TLedLabel::SetBackGroundColor)
    LP_LABEL_PROPERTY(QColor, borderColor, setBorderColor, Label(), TLedLabel::BorderColor,
                      TLedLabel::SetBorderColor)
};

class TDateTimeLabelWidget : public TLabelWidgetOf<TDateTimeLabel> {
    LP_LABEL_WIDGET
    LP_WIDGET_ENUM(FormatDate, fdShort, fdFull)
    LP_WIDGET_ENUM(FormatTime, ftShort, ftFull)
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

class TFileNameLabelWidget : public TLabelWidgetOf<TFileNameLabel> {
    LP_LABEL_WIDGET
    LP_FONT_COLOR_PROPERTY
    LP_PLACEMENT_PROPERTIES
    LP_LABEL_PROPERTY(QString, fileName, setFileName, Label(), TFileNameLabel::FileName, TFileNameLabel::SetFileName)
};

class TVersionLabelWidget : public TLabelWidgetOf<TVersionLabel> {
    LP_LABEL_WIDGET
    LP_WIDGET_ENUM(VersionType, LP_VERSION_TYPES(LP_ENUMERATOR))
    LP_INFO_PROPERTIES(TVersionLabel, VersionType, versionType, setVersionType, VersionType, SetVersionType)
};

class TSysInfoLabelWidget : public TLabelWidgetOf<TSysInfoLabel> {
    LP_LABEL_WIDGET
    LP_WIDGET_ENUM(ViewSysInfo, LP_VIEW_SYS_INFOS(LP_ENUMERATOR))
    // Spelled as the label publishes it, so the name matches stored forms.
    LP_INFO_PROPERTIES(TSysInfoLabel, ViewSysInfo, veiwSysInfo, setVeiwSysInfo, VeiwSysInfo, SetVeiwSysInfo)
};

}  // namespace lp
