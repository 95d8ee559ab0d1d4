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
    Q_OBJECT
public:
    enum Effect : int { eNormal, eLowered, eRaised };
    Q_ENUM(Effect)

    using TLabelWidgetOf::TLabelWidgetOf;

    LP_CAPTION_PROPERTY
    LP_COLOR_PROPERTY
    LP_FONT_COLOR_PROPERTY
    LP_TRANSPARENT_PROPERTY
    LP_ALIGNMENT_PROPERTY
    LP_LABEL_PROPERTY(Effect, style3D, setStyle3D, Label(), TLabel3D::Style3D, TLabel3D::SetStyle3D)
};

class TBevelLabelWidget : public TLabelWidgetOf<TBevelLabel> {
    Q_OBJECT
public:
    enum BevelStyle : int { blLowered, blRaised };
    Q_ENUM(BevelStyle)
    enum Effect : int { leNormal, leLowered, leRaised };
    Q_ENUM(Effect)

    using TLabelWidgetOf::TLabelWidgetOf;

    LP_CAPTION_PROPERTY
    LP_FONT_COLOR_PROPERTY
    LP_TRANSPARENT_PROPERTY
    LP_ALIGNMENT_PROPERTY
    LP_LABEL_PROPERTY(BevelStyle, bevelStyle, setBevelStyle, Label(), TBevelLabel::BevelStyle,
                      TBevelLabel::SetBevelStyle)
    LP_LABEL_PROPERTY(int, spacing, setSpacing, Label(), TBevelLabel::Spacing, TBevelLabel::SetSpacing)
    LP_LABEL_PROPERTY(Effect, style3D, setStyle3D, Label(), TBevelLabel::Style3D, TBevelLabel::SetStyle3D)
};

class TLinkLabelWidget : public TLabelWidgetOf<TLinkLabel> {
    Q_OBJECT
public:
    enum ClickAction : int { acNone, acDblClick, acClick };
    Q_ENUM(ClickAction)

    using TLabelWidgetOf::TLabelWidgetOf;

    LP_CAPTION_PROPERTY
    LP_COLOR_PROPERTY
    LP_FONT_COLOR_PROPERTY
    LP_TRANSPARENT_PROPERTY
    LP_ALIGNMENT_PROPERTY
    LP_LABEL_PROPERTY(QString, command, setCommand, Label(), TLinkLabel::Command, TLinkLabel::SetCommand)
    LP_LABEL_PROPERTY(ClickAction, clickAction, setClickAction, Label(), TLinkLabel::ClickAction,
                      TLinkLabel::SetClickAction)
    LP_LABEL_PROPERTY(QColor, focusColor, setFocusColor, Label(), TLinkLabel::FocusColor, TLinkLabel::SetFocusColor)
};

class TGradientLabelWidget : public TLabelWidgetOf<TGradientLabel> {
    Q_OBJECT
public:
    enum Direction : int { sdUpLeft, sdDownLeft, sdUpRight, sdDownRight };
    Q_ENUM(Direction)

    using TLabelWidgetOf::TLabelWidgetOf;

    LP_CAPTION_PROPERTY
    LP_COLOR_PROPERTY
    LP_TRANSPARENT_PROPERTY
    LP_ALIGNMENT_PROPERTY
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
    Q_OBJECT
public:
    using TLabelWidgetOf::TLabelWidgetOf;

    LP_LABEL_PROPERTY(int, value, setValue, Label(), TLedLabel::Value, TLedLabel::SetValue)
    LP_LABEL_PROPERTY(QColor, digitColor, setDigitColor, Label(), TLedLabel::DigitColor, TLedLabel::SetDigitColor)
    LP_LABEL_PROPERTY(QColor, backGroundColor, setBackGroundColor, Label(), TLedLabel::BackGroundColor,
                      TLedLabel::SetBackGroundColor)
    LP_LABEL_PROPERTY(QColor, borderColor, setBorderColor, Label(), TLedLabel::BorderColor,
                      TLedLabel::SetBorderColor)
};

class TDateTimeLabelWidget : public TLabelWidgetOf<TDateTimeLabel> {
    Q_OBJECT
public:
    enum FormatDate : int { fdShort, fdFull };
    Q_ENUM(FormatDate)
    enum FormatTime : int { ftShort, ftFull };
    Q_ENUM(FormatTime)

    using TLabelWidgetOf::TLabelWidgetOf;

    LP_FONT_COLOR_PROPERTY
    LP_TRANSPARENT_PROPERTY
    LP_ALIGNMENT_PROPERTY
    LP_LABEL_PROPERTY(bool, active, setActive, Label(), TDateTimeLabel::Active, TDateTimeLabel::SetActive)
    LP_LABEL_PROPERTY(bool, showDate, setShowDate, Label().Clock(), TClock::ShowDate, TClock::SetShowDate)
    LP_LABEL_PROPERTY(bool, showTime, setShowTime, Label().Clock(), TClock::ShowTime, TClock::SetShowTime)
    LP_LABEL_PROPERTY(FormatDate, formatDate, setFormatDate, Label().Clock(), TClock::FormatDate,
                      TClock::SetFormatDate)
    LP_LABEL_PROPERTY(FormatTime, formatTime, setFormatTime, Label().Clock(), TClock::FormatTime,
                      TClock::SetFormatTime)
};

class TFileNameLabelWidget : public TLabelWidgetOf<TFileNameLabel> {
    Q_OBJECT
public:
    using TLabelWidgetOf::TLabelWidgetOf;

    LP_FONT_COLOR_PROPERTY
    LP_TRANSPARENT_PROPERTY
    LP_ALIGNMENT_PROPERTY
    LP_LABEL_PROPERTY(QString, fileName, setFileName, Label(), TFileNameLabel::FileName, TFileNameLabel::SetFileName)
};

class TVersionLabelWidget : public TLabelWidgetOf<TVersionLabel> {
    Q_OBJECT
public:
    enum VersionType : int {
        vtComments,
        vtCompanyName,
        vtFileDescription,
        vtFileVersion,
        vtInternalName,
        vtLegalCopyright,
        vtLegalTrademarks,
        vtOriginalFilename,
        vtProductVersion,
        vtProductName,
        vtSpecialBuild,
        vtPrivateBuild,
    };
    Q_ENUM(VersionType)

    using TLabelWidgetOf::TLabelWidgetOf;

    LP_COLOR_PROPERTY
    LP_FONT_COLOR_PROPERTY
    LP_TRANSPARENT_PROPERTY
    LP_ALIGNMENT_PROPERTY
    LP_LABEL_PROPERTY(VersionType, versionType, setVersionType, Label(), TVersionLabel::VersionType,
                      TVersionLabel::SetVersionType)
    LP_LABEL_PROPERTY(bool, showTitle, setShowTitle, Label(), TVersionLabel::ShowTitle, TVersionLabel::SetShowTitle)
};

class TSysInfoLabelWidget : public TLabelWidgetOf<TSysInfoLabel> {
    Q_OBJECT
public:
    enum ViewSysInfo : int {
        svTotalPhysicalMemory,
        svAvailPhysicalMemory,
        svTotalVirtualMemory,
        svAvailVirtualMemory,
        svTotalPageFile,
        svAvailPageFile,
        svMemoryLoad,
        svProductName,
        svRegisteredOrganization,
        svRegisteredOwner,
        svWindowsDir,
        svSystemDir,
        svVersion,
        svVersionNumber,
        svCPUIdentifier,
        svCPUMMXIdentifier,
        svCPUVendorIdentifier,
    };
    Q_ENUM(ViewSysInfo)

    using TLabelWidgetOf::TLabelWidgetOf;

    LP_COLOR_PROPERTY
    LP_FONT_COLOR_PROPERTY
    LP_TRANSPARENT_PROPERTY
    LP_ALIGNMENT_PROPERTY
    // Spelled as the label publishes it, so the name matches stored forms.
    LP_LABEL_PROPERTY(ViewSysInfo, veiwSysInfo, setVeiwSysInfo, Label(), TSysInfoLabel::VeiwSysInfo,
                      TSysInfoLabel::SetVeiwSysInfo)
    LP_LABEL_PROPERTY(bool, showTitle, setShowTitle, Label(), TSysInfoLabel::ShowTitle, TSysInfoLabel::SetShowTitle)
};

}  // namespace lp
