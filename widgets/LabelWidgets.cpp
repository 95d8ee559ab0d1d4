/*
 * Qt widgets that each hold one platform-style label control and pass Qt properties through to it.
 * A concrete widget's constructor makes its label as a TWidgetLabel bound to the widget and hands
 * it to TLabelWidget, which puts the label's own widget inside itself. Size travels both ways:
 * resizeEvent sets the label's bounds, and the label's SetBounds reports back through
 * LabelBoundsChanged, where a size comparison ends the exchange. Enumeration writes are checked by
 * Known and colour writes by SetColorWith before they reach the label. Writers that may raise run
 * inside SafeCall.
 */
#include "LabelWidgets.h"

#include "BeveLabel.h"
#include "DateTimeLabel.h"
#include "FileNameLabel.h"
#include "GradientLabel.h"
#include "Label3D.h"
#include "LedLabel.h"
#include "LinkLabel.h"
#include "SysInfoLabel.h"
#include "VersionLabel.h"

#include <QEvent>
#include <QLayout>
#include <QMetaEnum>

#include <cmath>

namespace lp {

namespace {

// A value written through the meta-object may be any integer; only the
// enumeration's own values reach a label.
template <class E>
bool Known(E Value)
{
    // valueToKey gives null for a number that no enumerator has. Combined values are refused too,
    // since only single keys are looked up.
    return QMetaEnum::fromType<E>().valueToKey(static_cast<int>(Value)) != nullptr;
}

// The two label families (the platform label and the self-drawn one) share
// these members without sharing a base, so each call goes to whichever this
// control is.
template <class F>
void WithLabel(TControl& Control, F&& Call)
{
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, so a control
    // of neither family is left alone without an error.
    if (auto* Label = dynamic_cast<TCustomLabel*>(&Control))
        Call(*Label);
    else if (auto* Drawn = dynamic_cast<TSelfDrawnLabel*>(&Control))
        Call(*Drawn);
}

// R is deduced from Fallback, so the fallback's type also fixes what the reader's result is
// converted to.
template <class R, class F>
R FromLabel(const TControl& Control, R Fallback, F&& Read)
{
    if (const auto* Label = dynamic_cast<const TCustomLabel*>(&Control))
        return Read(*Label);
    if (const auto* Drawn = dynamic_cast<const TSelfDrawnLabel*>(&Control))
        return Read(*Drawn);
    // Reached only when the control belongs to neither family.
    return Fallback;
}

// An invalid colour (a cleared property editor) leaves the colour as it is.
template <class Setter>
void SetColorWith(const QColor& Value, Setter&& Set)
{
    if (Value.isValid())
        Set(FromQColor(Value));
}

}  // namespace

// The label as its widget holds it: told of every change of its bounds, which
// a hidden widget would only report once shown.
template <class L>
class TWidgetLabel final : public L {
public:
    // The widget passes itself here before its own TLabelWidget base is constructed, so the
    // pointer may only be stored, not used. A SetBounds call made by L's constructor does not
    // reach the override below, because this class is not yet in place at that point.
    explicit TWidgetLabel(TLabelWidget* Widget) : L(nullptr), FWidget(Widget) {}

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override
    {
        // The base call comes first, because the widget reads the label's width and height back
        // when it is told.
        L::SetBounds(ALeft, ATop, AWidth, AHeight);
        FWidget->LabelBoundsChanged();
    }

private:
    // Set once for the label's whole life; the label must not outlive the widget it reports to.
    TLabelWidget* const FWidget;
};

// -------------------------------------------------------------- TLabelWidget

TLabelWidget::TLabelWidget(TGraphicControl* Control, QWidget* Parent) : QWidget(Parent), FControl(Control)
{
    QWidget* Shown = FControl->Handle();
    // The label's widget becomes a child of this one, so it is drawn and moved with it, and Qt
    // would delete it along with the other children.
    Shown->setParent(this);
    // Font changes are followed in changeEvent, but the font the widget starts with has to be
    // fetched here. Doing it before Loaded means the label already has that font when it finishes
    // loading.
    TakeFont();
    // Labels read their surroundings once loading ends (the version label
    // its program's version information); a label made here is complete.
    SafeCall([this] { FControl->Loaded(); });
    // Moves the label to the widget's origin and keeps its size. The call also goes through the
    // SetBounds override, so the widget takes the label's size at once when its parent has no
    // layout.
    FControl->SetBounds(0, 0, FControl->Width(), FControl->Height());
    // setParent hides a widget, so it has to be shown again. It appears on screen only when this
    // widget does.
    Shown->show();
}

// The label goes before the widgets: it frees its own widget, a child of
// this one, and must not find it already gone.
TLabelWidget::~TLabelWidget() = default;

// Reads the label's present size each time, so a layout gets the new figure once updateGeometry
// has made it ask again.
QSize TLabelWidget::sizeHint() const { return {FControl->Width(), FControl->Height()}; }

QString TLabelWidget::caption() const { return FControl->Caption(); }
void TLabelWidget::setCaption(const QString& Value) { FControl->SetCaption(Value); }

QColor TLabelWidget::color() const { return ToQColor(FControl->Color()); }
void TLabelWidget::setColor(const QColor& Value)
{
    SetColorWith(Value, [this](TColor C) { FControl->SetColor(C); });
}

QColor TLabelWidget::fontColor() const { return ToQColor(FControl->Font().Color()); }
void TLabelWidget::setFontColor(const QColor& Value)
{
    // The colour is written into the label's own font, not the widget's palette. TakeFont starts
    // from that font, so the colour outlasts later changes of the widget's font.
    SetColorWith(Value, [this](TColor C) { FControl->Font().SetColor(C); });
}

bool TLabelWidget::transparent() const
{
    return FromLabel(*FControl, false, [](const auto& L) { return L.Transparent(); });
}
void TLabelWidget::setTransparent(bool Value)
{
    WithLabel(*FControl, [Value](auto& L) { L.SetTransparent(Value); });
}

TLabelWidget::Alignment TLabelWidget::alignment() const
{
    // The cast carries the number over, so the widget's enumerators must keep the same values as
    // TAlignment. The same holds for the other enumeration properties below.
    return FromLabel(*FControl, taLeftJustify, [](const auto& L) { return static_cast<Alignment>(L.Alignment()); });
}
void TLabelWidget::setAlignment(Alignment Value)
{
    if (Known(Value))
        WithLabel(*FControl, [Value](auto& L) { L.SetAlignment(static_cast<TAlignment>(Value)); });
}

// Rebuilds the label's font from the widget's. QFont holds either a pixel or a point size and
// reports -1 for a pixel size that was not set. A pixel size of 16 gives height -16; a font of
// 9.75 points has no pixel size and gives size 10 after rounding.
void TLabelWidget::TakeFont()
{
    const QFont& From = font();
    TFont To;
    // Starting from a copy of the label's font keeps what QFont has no place for, such as the
    // colour.
    To.Assign(&FControl->Font());
    To.SetName(From.family());
    if (From.pixelSize() > 0)
        To.SetHeight(-From.pixelSize());
    else
        To.SetSize(static_cast<int>(std::lround(From.pointSizeF())));
    // Or-ing the flags yields an int, hence the cast back. QFont counts any weight above medium as
    // bold, so a demi-bold font becomes fsBold.
    To.SetStyle(static_cast<TFontStyles>((From.bold() ? fsBold : 0) | (From.italic() ? fsItalic : 0) |
                                         (From.underline() ? fsUnderline : 0) |
                                         (From.strikeOut() ? fsStrikeOut : 0)));
    // Assigned in one step, so the label never sees a half-changed font.
    FControl->SetFont(To);
}

void TLabelWidget::changeEvent(QEvent* Event)
{
    // Both events also arrive when the change comes from a parent widget. isEnabled takes the
    // parents into account, so the label is disabled along with a disabled parent.
    if (Event->type() == QEvent::FontChange)
        TakeFont();
    else if (Event->type() == QEvent::EnabledChange)
        FControl->SetEnabled(isEnabled());
    // QWidget still needs the event for its own repainting and layout updates.
    QWidget::changeEvent(Event);
}

void TLabelWidget::resizeEvent(QResizeEvent* Event)
{
    // The label fills the widget. If it takes 200 by 40 as given, LabelBoundsChanged finds equal
    // sizes and stops. If it keeps a width of 120 instead, a widget outside a layout is resized to
    // 120 by 40, and the next round finds them equal.
    FControl->SetBounds(0, 0, width(), height());
    QWidget::resizeEvent(Event);
}

// Outside a layout the widget takes the label's size; in one, the layout is
// asked to look again.
void TLabelWidget::LabelBoundsChanged()
{
    // A report that comes while no label is held has no size to read.
    if (!FControl)
        return;
    const QSize Own(FControl->Width(), FControl->Height());
    // This test ends the loop between resizeEvent and the label's SetBounds; without it the two
    // could keep calling each other.
    if (Own == size())
        return;
    // Tells a layout that sizeHint has changed; resizing directly would go against the size the
    // layout assigns.
    updateGeometry();
    // The test is whether the parent has a layout, not whether that layout manages this widget. A
    // top-level widget and a child of a parent without a layout both follow the label.
    if (!parentWidget() || !parentWidget()->layout())
        resize(Own);
}

// ------------------------------------------------------------ TLabel3DWidget

TLabel3DWidget::TLabel3DWidget(QWidget* Parent) : TLabelWidget(new TWidgetLabel<TLabel3D>(this), Parent) {}
// The unchecked cast holds because the constructor above always creates a TLabel3D. A change of
// the label type there must be matched here, and likewise in the other widgets.
TLabel3D& TLabel3DWidget::Label() const { return static_cast<TLabel3D&>(Control()); }

TLabel3DWidget::Effect TLabel3DWidget::style3D() const { return static_cast<Effect>(Label().Style3D()); }
void TLabel3DWidget::setStyle3D(Effect Value)
{
    // An unknown number leaves the present effect in place, with no error reported.
    if (Known(Value))
        Label().SetStyle3D(static_cast<TEffect>(Value));
}

// --------------------------------------------------------- TBevelLabelWidget

TBevelLabelWidget::TBevelLabelWidget(QWidget* Parent) : TLabelWidget(new TWidgetLabel<TBevelLabel>(this), Parent) {}
TBevelLabel& TBevelLabelWidget::Label() const { return static_cast<TBevelLabel&>(Control()); }

TBevelLabelWidget::BevelStyle TBevelLabelWidget::bevelStyle() const
{
    return static_cast<BevelStyle>(Label().BevelStyle());
}
void TBevelLabelWidget::setBevelStyle(BevelStyle Value)
{
    if (Known(Value))
        Label().SetBevelStyle(static_cast<TBevelStyle>(Value));
}
int TBevelLabelWidget::spacing() const { return Label().Spacing(); }
// Passed on without a range check here; any limit is the label's own.
void TBevelLabelWidget::setSpacing(int Value) { Label().SetSpacing(Value); }
TBevelLabelWidget::Effect TBevelLabelWidget::style3D() const { return static_cast<Effect>(Label().Style3D()); }
void TBevelLabelWidget::setStyle3D(Effect Value)
{
    // This Effect maps to TBlEffect, a different type from the TEffect used by TLabel3DWidget.
    if (Known(Value))
        Label().SetStyle3D(static_cast<TBlEffect>(Value));
}

// ---------------------------------------------------------- TLinkLabelWidget

TLinkLabelWidget::TLinkLabelWidget(QWidget* Parent) : TLabelWidget(new TWidgetLabel<TLinkLabel>(this), Parent) {}
TLinkLabel& TLinkLabelWidget::Label() const { return static_cast<TLinkLabel&>(Control()); }

QString TLinkLabelWidget::command() const { return Label().Command(); }
void TLinkLabelWidget::setCommand(const QString& Value) { Label().SetCommand(Value); }
TLinkLabelWidget::ClickAction TLinkLabelWidget::clickAction() const
{
    return static_cast<ClickAction>(Label().ClickAction());
}
void TLinkLabelWidget::setClickAction(ClickAction Value)
{
    if (Known(Value))
        Label().SetClickAction(static_cast<TClickAction>(Value));
}
QColor TLinkLabelWidget::focusColor() const { return ToQColor(Label().FocusColor()); }
void TLinkLabelWidget::setFocusColor(const QColor& Value)
{
    SetColorWith(Value, [this](TColor C) { Label().SetFocusColor(C); });
}

// ------------------------------------------------------ TGradientLabelWidget

TGradientLabelWidget::TGradientLabelWidget(QWidget* Parent) : TLabelWidget(new TWidgetLabel<TGradientLabel>(this), Parent)
{
}
TGradientLabel& TGradientLabelWidget::Label() const { return static_cast<TGradientLabel&>(Control()); }

QColor TGradientLabelWidget::startColor() const { return ToQColor(Label().Gradient().StartColor()); }
void TGradientLabelWidget::setStartColor(const QColor& Value)
{
    // The gradient's colours and count live in the object that Gradient() returns, so these
    // properties read and write that object, not the label itself.
    SetColorWith(Value, [this](TColor C) { Label().Gradient().SetStartColor(C); });
}
QColor TGradientLabelWidget::endColor() const { return ToQColor(Label().Gradient().EndColor()); }
void TGradientLabelWidget::setEndColor(const QColor& Value)
{
    SetColorWith(Value, [this](TColor C) { Label().Gradient().SetEndColor(C); });
}
int TGradientLabelWidget::count() const { return Label().Gradient().Count(); }
void TGradientLabelWidget::setCount(int Value) { Label().Gradient().SetCount(Value); }
bool TGradientLabelWidget::shadow() const { return Label().Shadow(); }
// The switch for the shadow is on the label, while its colour, offset and direction are kept in
// ShadowProps, so they can be set while the shadow is off.
void TGradientLabelWidget::setShadow(bool Value) { Label().SetShadow(Value); }
QColor TGradientLabelWidget::shadowColor() const { return ToQColor(Label().ShadowProps().ShadowColor()); }
void TGradientLabelWidget::setShadowColor(const QColor& Value)
{
    SetColorWith(Value, [this](TColor C) { Label().ShadowProps().SetShadowColor(C); });
}
int TGradientLabelWidget::shadowOffset() const { return Label().ShadowProps().Offset(); }
void TGradientLabelWidget::setShadowOffset(int Value) { Label().ShadowProps().SetOffset(Value); }
TGradientLabelWidget::Direction TGradientLabelWidget::shadowDirection() const
{
    return static_cast<Direction>(Label().ShadowProps().Direction());
}
void TGradientLabelWidget::setShadowDirection(Direction Value)
{
    if (Known(Value))
        Label().ShadowProps().SetDirection(static_cast<TShadowDirection>(Value));
}

// ----------------------------------------------------------- TLedLabelWidget

TLedLabelWidget::TLedLabelWidget(QWidget* Parent) : TLabelWidget(new TWidgetLabel<TLedLabel>(this), Parent) {}
TLedLabel& TLedLabelWidget::Label() const { return static_cast<TLedLabel&>(Control()); }

int TLedLabelWidget::value() const { return Label().Value(); }
// A value with more characters can widen the label; a change made through SetBounds then reaches
// the widget by LabelBoundsChanged.
void TLedLabelWidget::setValue(int Value) { Label().SetValue(Value); }
QColor TLedLabelWidget::digitColor() const { return ToQColor(Label().DigitColor()); }
void TLedLabelWidget::setDigitColor(const QColor& Value)
{
    SetColorWith(Value, [this](TColor C) { Label().SetDigitColor(C); });
}
QColor TLedLabelWidget::backGroundColor() const { return ToQColor(Label().BackGroundColor()); }
void TLedLabelWidget::setBackGroundColor(const QColor& Value)
{
    SetColorWith(Value, [this](TColor C) { Label().SetBackGroundColor(C); });
}
QColor TLedLabelWidget::borderColor() const { return ToQColor(Label().BorderColor()); }
void TLedLabelWidget::setBorderColor(const QColor& Value)
{
    SetColorWith(Value, [this](TColor C) { Label().SetBorderColor(C); });
}

// ------------------------------------------------------ TDateTimeLabelWidget

TDateTimeLabelWidget::TDateTimeLabelWidget(QWidget* Parent) : TLabelWidget(new TWidgetLabel<TDateTimeLabel>(this), Parent)
{
}
TDateTimeLabel& TDateTimeLabelWidget::Label() const { return static_cast<TDateTimeLabel&>(Control()); }

bool TDateTimeLabelWidget::active() const { return Label().Active(); }
// Running or stopping is a property of the label, whereas what is shown and in which format
// belongs to its Clock().
void TDateTimeLabelWidget::setActive(bool Value) { Label().SetActive(Value); }
bool TDateTimeLabelWidget::showDate() const { return Label().Clock().ShowDate(); }
void TDateTimeLabelWidget::setShowDate(bool Value) { Label().Clock().SetShowDate(Value); }
bool TDateTimeLabelWidget::showTime() const { return Label().Clock().ShowTime(); }
void TDateTimeLabelWidget::setShowTime(bool Value) { Label().Clock().SetShowTime(Value); }
TDateTimeLabelWidget::FormatDate TDateTimeLabelWidget::formatDate() const
{
    return static_cast<FormatDate>(Label().Clock().FormatDate());
}
void TDateTimeLabelWidget::setFormatDate(FormatDate Value)
{
    if (Known(Value))
        Label().Clock().SetFormatDate(static_cast<TFormatDate>(Value));
}
TDateTimeLabelWidget::FormatTime TDateTimeLabelWidget::formatTime() const
{
    return static_cast<FormatTime>(Label().Clock().FormatTime());
}
void TDateTimeLabelWidget::setFormatTime(FormatTime Value)
{
    if (Known(Value))
        Label().Clock().SetFormatTime(static_cast<TFormatTime>(Value));
}

// ------------------------------------------------------ TFileNameLabelWidget

TFileNameLabelWidget::TFileNameLabelWidget(QWidget* Parent) : TLabelWidget(new TWidgetLabel<TFileNameLabel>(this), Parent)
{
}
TFileNameLabel& TFileNameLabelWidget::Label() const { return static_cast<TFileNameLabel&>(Control()); }

QString TFileNameLabelWidget::fileName() const { return Label().FileName(); }
// The path goes to FileName, not to the caption, and fileName reads it back from there.
void TFileNameLabelWidget::setFileName(const QString& Value) { Label().SetFileName(Value); }

// ------------------------------------------------------- TVersionLabelWidget

TVersionLabelWidget::TVersionLabelWidget(QWidget* Parent) : TLabelWidget(new TWidgetLabel<TVersionLabel>(this), Parent) {}
TVersionLabel& TVersionLabelWidget::Label() const { return static_cast<TVersionLabel&>(Control()); }

TVersionLabelWidget::VersionType TVersionLabelWidget::versionType() const
{
    return static_cast<VersionType>(Label().VersionType());
}
// The writers raise when the titles list is too short for the item; the
// error is shown as the message loop shows it, never thrown into Qt.
void TVersionLabelWidget::setVersionType(VersionType Value)
{
    // The check stays outside SafeCall because it cannot raise. After an error has been shown the
    // setter returns normally, so a caller learns the outcome only by reading versionType back.
    if (Known(Value))
        SafeCall([&] { Label().SetVersionType(static_cast<TVersionType>(Value)); });
}
bool TVersionLabelWidget::showTitle() const { return Label().ShowTitle(); }
void TVersionLabelWidget::setShowTitle(bool Value)
{
    // Guarded as well, since changing the title setting can raise for the same reason.
    SafeCall([&] { Label().SetShowTitle(Value); });
}

// ------------------------------------------------------- TSysInfoLabelWidget

TSysInfoLabelWidget::TSysInfoLabelWidget(QWidget* Parent) : TLabelWidget(new TWidgetLabel<TSysInfoLabel>(this), Parent) {}
TSysInfoLabel& TSysInfoLabelWidget::Label() const { return static_cast<TSysInfoLabel&>(Control()); }

TSysInfoLabelWidget::ViewSysInfo TSysInfoLabelWidget::veiwSysInfo() const
{
    return static_cast<ViewSysInfo>(Label().VeiwSysInfo());
}
// As with the version label, a too short titles list is shown, not thrown.
void TSysInfoLabelWidget::setVeiwSysInfo(ViewSysInfo Value)
{
    if (Known(Value))
        SafeCall([&] { Label().SetVeiwSysInfo(static_cast<TViewSysInfo>(Value)); });
}
bool TSysInfoLabelWidget::showTitle() const { return Label().ShowTitle(); }
void TSysInfoLabelWidget::setShowTitle(bool Value)
{
    // Guarded like the item setter above, so an error does not pass through Qt's property code.
    SafeCall([&] { Label().SetShowTitle(Value); });
}

}  // namespace lp
