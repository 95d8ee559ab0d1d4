// The labels of the pack as ordinary Qt widgets: each one owns its label,
// shows it filling the widget and publishes the label's main properties as Qt
// properties, which is what Qt Designer edits and what uic-generated code
// sets. The widget's font is the label's font; the label follows the widget
// as it follows a parent with ParentFont on.
#pragma once

#include "Controls.h"

#include <QColor>
#include <QWidget>

#include <memory>

namespace lp {

class TBevelLabel;
class TDateTimeLabel;
class TFileNameLabel;
class TGradientLabel;
class TLabel3D;
class TLedLabel;
class TLinkLabel;
class TSysInfoLabel;
class TVersionLabel;

template <class L>
class TWidgetLabel;

class TLabelWidget : public QWidget {
    Q_OBJECT
public:
    // The enumerations' identifiers are those the stored forms use. Their
    // type is int, so that any integer the meta-object is given is a value of
    // the type, checked by the setter instead of undefined.
    enum Alignment : int { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(Alignment)

    ~TLabelWidget() override;

    TGraphicControl& Control() const { return *FControl; }

    QSize sizeHint() const override;

    // Shared by the widgets that publish them; a label without the property
    // (the LED label has no caption) never gets a call.
    QString caption() const;
    void setCaption(const QString& Value);
    QColor color() const;
    void setColor(const QColor& Value);
    QColor fontColor() const;
    void setFontColor(const QColor& Value);
    bool transparent() const;
    void setTransparent(bool Value);
    Alignment alignment() const;
    void setAlignment(Alignment Value);

protected:
    // Takes Control over, puts its widget on this one and runs the end of
    // loading, as the form reader does for a label read from a form.
    TLabelWidget(TGraphicControl* Control, QWidget* Parent);

    void changeEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    template <class L>
    friend class TWidgetLabel;
    // The label sized itself (auto-size, the LED label's digit count).
    void LabelBoundsChanged();
    void TakeFont();

    std::unique_ptr<TGraphicControl> FControl;
};

class TLabel3DWidget : public TLabelWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(lp::TLabelWidget::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(Effect style3D READ style3D WRITE setStyle3D)
public:
    enum Effect : int { eNormal, eLowered, eRaised };
    Q_ENUM(Effect)

    explicit TLabel3DWidget(QWidget* Parent = nullptr);
    TLabel3D& Label() const;

    Effect style3D() const;
    void setStyle3D(Effect Value);
};

class TBevelLabelWidget : public TLabelWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(lp::TLabelWidget::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(BevelStyle bevelStyle READ bevelStyle WRITE setBevelStyle)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(Effect style3D READ style3D WRITE setStyle3D)
public:
    enum BevelStyle : int { blLowered, blRaised };
    Q_ENUM(BevelStyle)
    enum Effect : int { leNormal, leLowered, leRaised };
    Q_ENUM(Effect)

    explicit TBevelLabelWidget(QWidget* Parent = nullptr);
    TBevelLabel& Label() const;

    BevelStyle bevelStyle() const;
    void setBevelStyle(BevelStyle Value);
    int spacing() const;
    void setSpacing(int Value);
    Effect style3D() const;
    void setStyle3D(Effect Value);
};

class TLinkLabelWidget : public TLabelWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(lp::TLabelWidget::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(QString command READ command WRITE setCommand)
    Q_PROPERTY(ClickAction clickAction READ clickAction WRITE setClickAction)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
public:
    enum ClickAction : int { acNone, acDblClick, acClick };
    Q_ENUM(ClickAction)

    explicit TLinkLabelWidget(QWidget* Parent = nullptr);
    TLinkLabel& Label() const;

    QString command() const;
    void setCommand(const QString& Value);
    ClickAction clickAction() const;
    void setClickAction(ClickAction Value);
    QColor focusColor() const;
    void setFocusColor(const QColor& Value);
};

class TGradientLabelWidget : public TLabelWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(lp::TLabelWidget::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor)
    Q_PROPERTY(int count READ count WRITE setCount)
    Q_PROPERTY(bool shadow READ shadow WRITE setShadow)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(int shadowOffset READ shadowOffset WRITE setShadowOffset)
    Q_PROPERTY(Direction shadowDirection READ shadowDirection WRITE setShadowDirection)
public:
    enum Direction : int { sdUpLeft, sdDownLeft, sdUpRight, sdDownRight };
    Q_ENUM(Direction)

    explicit TGradientLabelWidget(QWidget* Parent = nullptr);
    TGradientLabel& Label() const;

    QColor startColor() const;
    void setStartColor(const QColor& Value);
    QColor endColor() const;
    void setEndColor(const QColor& Value);
    int count() const;
    void setCount(int Value);
    bool shadow() const;
    void setShadow(bool Value);
    QColor shadowColor() const;
    void setShadowColor(const QColor& Value);
    int shadowOffset() const;
    void setShadowOffset(int Value);
    Direction shadowDirection() const;
    void setShadowDirection(Direction Value);
};

class TLedLabelWidget : public TLabelWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(QColor digitColor READ digitColor WRITE setDigitColor)
    Q_PROPERTY(QColor backGroundColor READ backGroundColor WRITE setBackGroundColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
public:
    explicit TLedLabelWidget(QWidget* Parent = nullptr);
    TLedLabel& Label() const;

    int value() const;
    void setValue(int Value);
    QColor digitColor() const;
    void setDigitColor(const QColor& Value);
    QColor backGroundColor() const;
    void setBackGroundColor(const QColor& Value);
    QColor borderColor() const;
    void setBorderColor(const QColor& Value);
};

class TDateTimeLabelWidget : public TLabelWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(lp::TLabelWidget::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool active READ active WRITE setActive)
    Q_PROPERTY(bool showDate READ showDate WRITE setShowDate)
    Q_PROPERTY(bool showTime READ showTime WRITE setShowTime)
    Q_PROPERTY(FormatDate formatDate READ formatDate WRITE setFormatDate)
    Q_PROPERTY(FormatTime formatTime READ formatTime WRITE setFormatTime)
public:
    enum FormatDate : int { fdShort, fdFull };
    Q_ENUM(FormatDate)
    enum FormatTime : int { ftShort, ftFull };
    Q_ENUM(FormatTime)

    explicit TDateTimeLabelWidget(QWidget* Parent = nullptr);
    TDateTimeLabel& Label() const;

    bool active() const;
    void setActive(bool Value);
    bool showDate() const;
    void setShowDate(bool Value);
    bool showTime() const;
    void setShowTime(bool Value);
    FormatDate formatDate() const;
    void setFormatDate(FormatDate Value);
    FormatTime formatTime() const;
    void setFormatTime(FormatTime Value);
};

class TFileNameLabelWidget : public TLabelWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(lp::TLabelWidget::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName)
public:
    explicit TFileNameLabelWidget(QWidget* Parent = nullptr);
    TFileNameLabel& Label() const;

    QString fileName() const;
    void setFileName(const QString& Value);
};

class TVersionLabelWidget : public TLabelWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(lp::TLabelWidget::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(VersionType versionType READ versionType WRITE setVersionType)
    Q_PROPERTY(bool showTitle READ showTitle WRITE setShowTitle)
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

    explicit TVersionLabelWidget(QWidget* Parent = nullptr);
    TVersionLabel& Label() const;

    VersionType versionType() const;
    void setVersionType(VersionType Value);
    bool showTitle() const;
    void setShowTitle(bool Value);
};

class TSysInfoLabelWidget : public TLabelWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(lp::TLabelWidget::Alignment alignment READ alignment WRITE setAlignment)
    // Spelled as the label publishes it, so the name matches stored forms.
    Q_PROPERTY(ViewSysInfo veiwSysInfo READ veiwSysInfo WRITE setVeiwSysInfo)
    Q_PROPERTY(bool showTitle READ showTitle WRITE setShowTitle)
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

    explicit TSysInfoLabelWidget(QWidget* Parent = nullptr);
    TSysInfoLabel& Label() const;

    ViewSysInfo veiwSysInfo() const;
    void setVeiwSysInfo(ViewSysInfo Value);
    bool showTitle() const;
    void setShowTitle(bool Value);
};

}  // namespace lp
