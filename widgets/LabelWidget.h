// The base of the labels' Qt widgets: a widget that owns its label, shows it
// filling the widget and publishes the label's properties as Qt properties,
// which is what Qt Designer edits and what uic-generated code sets. The
// widget's font is the label's font; the label follows the widget as it
// follows a parent with ParentFont on.
#pragma once

#include "Controls.h"

#include <QColor>
#include <QMetaEnum>
#include <QWidget>

#include <memory>
#include <type_traits>

namespace lp {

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

protected:
    // Takes Control over, puts its widget on this one and runs the end of
    // loading, as the form reader does for a label read from a form.
    TLabelWidget(TGraphicControl* Control, QWidget* Parent);

    void changeEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

    // How a Qt property's value stands for a label's: colours convert, an
    // enumeration passes its number, the rest pass as they are. Valid is false
    // for a value Qt may hand in that means nothing to the label: an invalid
    // colour (a cleared property editor) or an integer no enumerator names.
    template <class Q>
    struct TQtValue {
        static bool Valid(const Q& Value)
        {
            if constexpr (std::is_enum_v<Q>)
                return QMetaEnum::fromType<Q>().valueToKey(static_cast<int>(Value)) != nullptr;
            return true;
        }
        template <class V>
        static Q FromLabel(const V& Value) { return static_cast<Q>(Value); }
        template <class V>
        static V ToLabel(const Q& Value) { return static_cast<V>(Value); }
    };

    // The Qt property's value of Object's getter.
    template <class Q, class O, class C, class R>
    static Q ReadAs(const O& Object, R (C::*Get)() const)
    {
        return TQtValue<Q>::FromLabel((Object.*Get)());
    }
    // Hands Value to Object's setter when it means something to the label.
    // An error the label raises is shown as the message loop shows it, never
    // thrown into Qt.
    template <class Q, class O, class C, class A>
    static void WriteAs(O& Object, void (C::*Set)(A), const Q& Value)
    {
        if (TQtValue<Q>::Valid(Value))
            SafeCall([&] { (Object.*Set)(TQtValue<Q>::template ToLabel<std::decay_t<A>>(Value)); });
    }

private:
    template <class L>
    friend class TWidgetLabel;
    // The label sized itself (auto-size, the LED label's digit count).
    void LabelBoundsChanged();
    void TakeFont();

    std::unique_ptr<TGraphicControl> FControl;
};

template <>
struct TLabelWidget::TQtValue<QColor> {
    static bool Valid(const QColor& Value) { return Value.isValid(); }
    static QColor FromLabel(TColor Value) { return ToQColor(Value); }
    template <class V>
    static V ToLabel(const QColor& Value) { return FromQColor(Value); }
};

// The label as its widget holds it: told of every change of its bounds, which
// a hidden widget would only report once shown.
template <class L>
class TWidgetLabel final : public L {
public:
    explicit TWidgetLabel(TLabelWidget* Widget) : L(nullptr), FWidget(Widget) {}

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override
    {
        L::SetBounds(ALeft, ATop, AWidth, AHeight);
        FWidget->LabelBoundsChanged();
    }

private:
    TLabelWidget* const FWidget;
};

// The widget of one label class L.
template <class L>
class TLabelWidgetOf : public TLabelWidget {
public:
    explicit TLabelWidgetOf(QWidget* Parent = nullptr) : TLabelWidget(new TWidgetLabel<L>(this), Parent) {}

    L& Label() const { return static_cast<L&>(Control()); }
};

}  // namespace lp

// Opens the class of a label widget: the Qt object machinery, and the
// constructor of TLabelWidgetOf, which takes the parent widget.
#define LP_LABEL_WIDGET                   \
    Q_OBJECT                              \
public:                                   \
    using TLabelWidgetOf::TLabelWidgetOf; \
                                          \
private:

// An enumeration of a widget's properties, known to the meta-object by its
// identifiers.
#define LP_WIDGET_ENUM(Name, ...)      \
public:                                \
    enum Name : int { __VA_ARGS__ }; \
    Q_ENUM(Name)                       \
                                       \
private:

// A Qt property Name of a label widget, read from Get and written through Set
// of Object (the label, or a part of it such as its font), converted as
// TQtValue says.
#define LP_LABEL_PROPERTY(Type, Name, Setter, Object, Get, Set)                 \
    Q_PROPERTY(Type Name READ Name WRITE Setter)                                \
public:                                                                         \
    Type Name() const { return ReadAs<Type>(Object, &Get); }                    \
    void Setter(Type Value) { WriteAs<Type>(Object, &Set, Value); }             \
                                                                                \
private:

// The properties most labels share.
#define LP_CAPTION_PROPERTY \
    LP_LABEL_PROPERTY(QString, caption, setCaption, Label(), lp::TControl::Caption, lp::TControl::SetCaption)
#define LP_COLOR_PROPERTY \
    LP_LABEL_PROPERTY(QColor, color, setColor, Label(), lp::TControl::Color, lp::TControl::SetColor)
#define LP_FONT_COLOR_PROPERTY \
    LP_LABEL_PROPERTY(QColor, fontColor, setFontColor, Label().Font(), lp::TFont::Color, lp::TFont::SetColor)
// Every label with a caption can be transparent and aligns its text.
#define LP_PLACEMENT_PROPERTIES                                                                                  \
    LP_LABEL_PROPERTY(bool, transparent, setTransparent, Label(), lp::TLabelControl::Transparent,              \
                      lp::TLabelControl::SetTransparent)                                                         \
    LP_LABEL_PROPERTY(lp::TLabelWidget::Alignment, alignment, setAlignment, Label(), lp::TLabelControl::Alignment, \
                      lp::TLabelControl::SetAlignment)
// The labels that show a caption the program sets have all of these.
#define LP_TEXT_PROPERTIES \
    LP_CAPTION_PROPERTY    \
    LP_COLOR_PROPERTY      \
    LP_FONT_COLOR_PROPERTY \
    LP_PLACEMENT_PROPERTIES
// The labels that show an item of some information, with or without its
// title: the item as property ItemName of enumeration ItemType, read and
// written through L's ItemGet and ItemSet.
#define LP_INFO_PROPERTIES(L, ItemType, ItemName, ItemSetter, ItemGet, ItemSet)                    \
    LP_COLOR_PROPERTY                                                                               \
    LP_FONT_COLOR_PROPERTY                                                                          \
    LP_PLACEMENT_PROPERTIES                                                                         \
    LP_LABEL_PROPERTY(ItemType, ItemName, ItemSetter, Label(), L::ItemGet, L::ItemSet)              \
    LP_LABEL_PROPERTY(bool, showTitle, setShowTitle, Label(), L::ShowTitle, L::SetShowTitle)
