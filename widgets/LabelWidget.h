// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The base of the labels' Qt widgets: a widget that owns its label, shows it
// filling the widget and publishes the label's properties as Qt properties,
// which is what Qt Designer edits and what uic-generated code sets. The
// widget's font is the label's font; the label follows the widget as it
// follows a parent with ParentFont on.
#pragma once

#include "labelpack_export.h"

#include "Controls.h"

#include <QColor>
#include <QMetaEnum>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <type_traits>
#include <vector>

namespace lp {

template <class L>
class TWidgetLabel;

//! The base of the nine label widgets: a QWidget that owns one label of the
//! pack and publishes its properties as Qt properties.
//!
//! Every Qt property of a label widget has a change signal, `<name>Changed`,
//! emitted after the new value is stored and only when the value really
//! changed, whether a program, Qt Designer or the label itself (a clock's
//! tick, a size the label gives itself) changed it.
class LABELPACK_EXPORT TLabelWidget : public QWidget {
    Q_OBJECT
    // The size the label gives itself (auto-size, the LED label's digits);
    // in a layout, the size the layout gives it.
    Q_PROPERTY(QSize labelSize READ labelSize NOTIFY labelSizeChanged)
public:
    // The enumerations' identifiers are those the stored forms use. Their
    // type is int, so that any integer the meta-object is given is a value of
    // the type, checked by the setter instead of undefined.

    //! Horizontal alignment of the caption.
    enum Alignment : int { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(Alignment)
    //! Vertical placement of the caption.
    enum TextLayout : int { tlTop, tlCenter, tlBottom };
    Q_ENUM(TextLayout)
    //! Reading order and alignment for right-to-left scripts.
    enum BiDiMode : int { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
    Q_ENUM(BiDiMode)
    //! Mouse cursors by the identifiers the stored forms use.
    enum Cursor : int {
        crDefault = lp::crDefault,
        crArrow = lp::crArrow,
        crCross = lp::crCross,
        crIBeam = lp::crIBeam,
        crSizeNESW = lp::crSizeNESW,
        crSizeNS = lp::crSizeNS,
        crSizeNWSE = lp::crSizeNWSE,
        crSizeWE = lp::crSizeWE,
        crUpArrow = lp::crUpArrow,
        crHourGlass = lp::crHourGlass,
        crNo = lp::crNo,
        crAppStart = lp::crAppStart,
        crHelp = lp::crHelp,
        crHandPoint = lp::crHandPoint,
        crSizeAll = lp::crSizeAll,
    };
    Q_ENUM(Cursor)

    ~TLabelWidget() override;

    //! The label, as the layer it is written against sees it.
    TGraphicControl& Control() const { return *FControl; }

    //! The label's own size: what a layout is asked for.
    QSize sizeHint() const override;
    //! The size the label gives itself (auto-size, the LED label's digits);
    //! in a layout, the size the layout gives it.
    QSize labelSize() const { return sizeHint(); }

Q_SIGNALS:
    //! The label was clicked (its OnClick).
    void clicked();
    //! The label was double-clicked (its OnDblClick).
    void doubleClicked();
    //! The label's size changed.
    void labelSizeChanged(const QSize& labelSize);

protected:
    // Takes Control over, puts its widget on this one and runs the end of
    // loading, as the form reader does for a label read from a form.
    TLabelWidget(TGraphicControl* Control, QWidget* Parent);

    //! The widget's font and enabled state become the label's.
    void changeEvent(QEvent* Event) override;
    //! The widget's tooltip becomes the label's Hint.
    bool event(QEvent* Event) override;
    //! The widget's size becomes the label's bounds.
    void resizeEvent(QResizeEvent* Event) override;
    //! The first receiver of a signal starts the announcing of changes.
    void connectNotify(const QMetaMethod& Signal) override;

    // Something about the label may have changed: every Qt property whose
    // value differs from the one last announced announces its new value.
    // Nothing is read until a signal has a receiver, as nobody could hear it.
    void LabelChanged();

    // How a Qt property's value stands for a label's: colours convert, an
    // enumeration passes its number, the rest pass as they are. Valid is false
    // for a value Qt may hand in that means nothing to the label: an invalid
    // colour (a cleared property editor) or an integer no enumerator names.
    template <class Q>
    struct TQtValue {
        //! Whether Value means something to the label.
        static bool Valid(const Q& Value)
        {
            if constexpr (std::is_enum_v<Q>)
                return QMetaEnum::fromType<Q>().valueToKey(static_cast<int>(Value)) != nullptr;
            return true;
        }
        //! The Qt property's value of the label's Value.
        template <class V>
        static Q FromLabel(const V& Value) { return static_cast<Q>(Value); }
        //! The label's value of the Qt property's Value.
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
    // The values of the Qt properties with a change signal, by property index
    // from this class's first property on.
    std::vector<QVariant> PropertyValues() const;

    std::unique_ptr<TGraphicControl> FControl;
    // The values last announced; empty until a signal has a receiver.
    std::vector<QVariant> FAnnounced;
    // A receiver that changes a property while the changes are announced
    // makes the round start again instead of nesting.
    bool FAnnouncing = false;
    bool FAnnounceAgain = false;
};

//! Colours: a system colour of the label reads as the palette's colour now.
template <>
struct TLabelWidget::TQtValue<QColor> {
    //! An invalid colour (a cleared editor) means nothing to the label.
    static bool Valid(const QColor& Value) { return Value.isValid(); }
    //! The colour the label's Value stands for.
    static QColor FromLabel(TColor Value) { return ToQColor(Value); }
    //! The label's colour of Value.
    template <class V>
    static V ToLabel(const QColor& Value) { return FromQColor(Value); }
};

//! The label as its widget holds it: it tells the widget of every change of
//! its bounds (which a hidden widget would only report once shown), of every
//! repaint it asks for (every change a user could see) and of its clicks.
template <class L>
class TWidgetLabel : public L {
public:
    //! A label without an owner, shown on Widget.
    explicit TWidgetLabel(TLabelWidget* Widget) : L(nullptr), FWidget(Widget) {}

    //! Sizes the label, then the widget follows.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override
    {
        L::SetBounds(ALeft, ATop, AWidth, AHeight);
        FWidget->LabelBoundsChanged();
    }
    //! Repaints the label, then the widget announces what changed.
    void Invalidate() override
    {
        L::Invalidate();
        FWidget->LabelChanged();
    }
    //! Repaints the label at once, then the widget announces what changed.
    void Repaint() override
    {
        L::Repaint();
        FWidget->LabelChanged();
    }
    //! The label's click, then the widget's clicked().
    void Click() override
    {
        L::Click();
        Q_EMIT FWidget->clicked();
    }
    //! The label's double click, then the widget's doubleClicked().
    void DblClick() override
    {
        L::DblClick();
        Q_EMIT FWidget->doubleClicked();
    }

protected:
    //! The widget the label is shown on.
    TLabelWidget& Widget() const { return *FWidget; }

private:
    TLabelWidget* const FWidget;
};

//! The widget of one label class L, held as H (a TWidgetLabel of L, or a
//! class derived from one that hears more of the label).
template <class L, class H = TWidgetLabel<L>>
class TLabelWidgetOf : public TLabelWidget {
public:
    //! Makes the widget and its label, ready to be shown.
    explicit TLabelWidgetOf(QWidget* Parent = nullptr) : TLabelWidget(new H(this), Parent) {}

    //! The label, with all its own members.
    L& Label() const { return static_cast<L&>(Control()); }

protected:
    //! The label as the widget holds it.
    H& Held() const { return static_cast<H&>(Control()); }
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
#define LP_WIDGET_ENUM(Name, ...)                                        \
public:                                                                  \
    /** Values of a property, by the identifiers the stored forms use. */ \
    enum Name : int { __VA_ARGS__ };                                     \
    Q_ENUM(Name)                                                         \
                                                                         \
private:

// A Qt property Name of a label widget, read from Get and written through Set
// of Object (the label, or a part of it such as its font), converted as
// TQtValue says, with its change signal NameChanged. The setter announces
// what changed, as the label may not repaint for it.
#define LP_LABEL_PROPERTY(Type, Name, Setter, Object, Get, Set)                    \
    Q_PROPERTY(Type Name READ Name WRITE Setter NOTIFY Name##Changed)              \
public:                                                                            \
    /** The Qt property Name, as the label holds it. */                            \
    Type Name() const { return ReadAs<Type>(Object, &Get); }                       \
    /** Sets Name; a value that means nothing to the label is ignored. */          \
    void Setter(Type Value)                                                        \
    {                                                                              \
        WriteAs<Type>(Object, &Set, Value);                                        \
        LabelChanged();                                                            \
    }                                                                              \
    /** Name changed (by a program, Qt Designer or the label); emitted once. */   \
    Q_SIGNAL void Name##Changed(const Type& Name);                                 \
                                                                                   \
private:

// A Qt property Name that only the label changes, read from Get of Object.
#define LP_LABEL_READ_PROPERTY(Type, Name, Object, Get)                            \
    Q_PROPERTY(Type Name READ Name NOTIFY Name##Changed)                           \
public:                                                                            \
    /** The Qt property Name, as the label holds it. */                            \
    Type Name() const { return ReadAs<Type>(Object, &Get); }                       \
    /** The label changed Name; emitted once per change. */                        \
    Q_SIGNAL void Name##Changed(const Type& Name);                                 \
                                                                                   \
private:

// The properties most labels share.
#define LP_ABOUT_PROPERTY(L) LP_LABEL_PROPERTY(QString, about, setAbout, Label(), L::About, L::SetAbout)
#define LP_CAPTION_PROPERTY \
    LP_LABEL_PROPERTY(QString, caption, setCaption, Label(), lp::TControl::Caption, lp::TControl::SetCaption)
#define LP_COLOR_PROPERTY                                                                                    \
    LP_LABEL_PROPERTY(QColor, color, setColor, Label(), lp::TControl::Color, lp::TControl::SetColor)         \
    LP_LABEL_PROPERTY(bool, parentColor, setParentColor, Label(), lp::TControl::ParentColor,                 \
                      lp::TControl::SetParentColor)
#define LP_FONT_COLOR_PROPERTY \
    LP_LABEL_PROPERTY(QColor, fontColor, setFontColor, Label().Font(), lp::TFont::Color, lp::TFont::SetColor)
#define LP_BIDI_PROPERTIES                                                                                   \
    LP_LABEL_PROPERTY(lp::TLabelWidget::BiDiMode, biDiMode, setBiDiMode, Label(), lp::TControl::BiDiMode,    \
                      lp::TControl::SetBiDiMode)                                                             \
    LP_LABEL_PROPERTY(bool, parentBiDiMode, setParentBiDiMode, Label(), lp::TControl::ParentBiDiMode,        \
                      lp::TControl::SetParentBiDiMode)
// Every label with a caption can be transparent and aligns its text.
#define LP_PLACEMENT_PROPERTIES                                                                                  \
    LP_LABEL_PROPERTY(bool, transparent, setTransparent, Label(), lp::TLabelControl::Transparent,              \
                      lp::TLabelControl::SetTransparent)                                                         \
    LP_LABEL_PROPERTY(lp::TLabelWidget::Alignment, alignment, setAlignment, Label(), lp::TLabelControl::Alignment, \
                      lp::TLabelControl::SetAlignment)
#define LP_LAYOUT_PROPERTY                                                                                       \
    LP_LABEL_PROPERTY(lp::TLabelWidget::TextLayout, layout, setLayout, Label(), lp::TLabelControl::Layout,     \
                      lp::TLabelControl::SetLayout)
#define LP_AUTO_SIZE_PROPERTY                                                                                    \
    LP_LABEL_PROPERTY(bool, autoSize, setAutoSize, Label(), lp::TLabelControl::AutoSize,                       \
                      lp::TLabelControl::SetAutoSize)
#define LP_WORD_WRAP_PROPERTY                                                                                    \
    LP_LABEL_PROPERTY(bool, wordWrap, setWordWrap, Label(), lp::TLabelControl::WordWrap,                       \
                      lp::TLabelControl::SetWordWrap)
#define LP_SHOW_ACCEL_CHAR_PROPERTY                                                                              \
    LP_LABEL_PROPERTY(bool, showAccelChar, setShowAccelChar, Label(), lp::TLabelControl::ShowAccelChar,        \
                      lp::TLabelControl::SetShowAccelChar)
// The component's Tag, for the labels that publish it.
#define LP_TAG_PROPERTY LP_LABEL_PROPERTY(int, tag, setTag, Label(), lp::TComponent::Tag, lp::TComponent::SetTag)
// The label's Hint is the widget's toolTip; whether the label shows it too.
#define LP_HINT_PROPERTIES                                                                                       \
    LP_LABEL_PROPERTY(bool, showHint, setShowHint, Label(), lp::TControl::ShowHint, lp::TControl::SetShowHint)  \
    LP_LABEL_PROPERTY(bool, parentShowHint, setParentShowHint, Label(), lp::TControl::ParentShowHint,          \
                      lp::TControl::SetParentShowHint)
// The labels that show a caption the program sets, with the whole of the
// label behaviour, have all of these.
#define LP_TEXT_PROPERTIES       \
    LP_CAPTION_PROPERTY          \
    LP_COLOR_PROPERTY            \
    LP_FONT_COLOR_PROPERTY       \
    LP_PLACEMENT_PROPERTIES      \
    LP_LAYOUT_PROPERTY           \
    LP_AUTO_SIZE_PROPERTY        \
    LP_WORD_WRAP_PROPERTY        \
    LP_SHOW_ACCEL_CHAR_PROPERTY  \
    LP_BIDI_PROPERTIES           \
    LP_HINT_PROPERTIES
// The labels that show an item of some information, with or without its
// title, and publish the platform label's properties: the item as property
// ItemName of enumeration ItemType, read and written through L's ItemGet and
// ItemSet; the titles, by item, as comments.
#define LP_INFO_PROPERTIES(L, ItemType, ItemName, ItemSetter, ItemGet, ItemSet)                    \
    LP_ABOUT_PROPERTY(L)                                                                            \
    LP_COLOR_PROPERTY                                                                               \
    LP_FONT_COLOR_PROPERTY                                                                          \
    LP_PLACEMENT_PROPERTIES                                                                         \
    LP_LAYOUT_PROPERTY                                                                              \
    LP_WORD_WRAP_PROPERTY                                                                           \
    LP_SHOW_ACCEL_CHAR_PROPERTY                                                                     \
    LP_BIDI_PROPERTIES                                                                              \
    LP_HINT_PROPERTIES                                                                              \
    LP_TAG_PROPERTY                                                                                 \
    LP_LABEL_PROPERTY(ItemType, ItemName, ItemSetter, Label(), L::ItemGet, L::ItemSet)              \
    LP_LABEL_PROPERTY(bool, showTitle, setShowTitle, Label(), L::ShowTitle, L::SetShowTitle)        \
    LP_LABEL_PROPERTY(QStringList, comments, setComments, Label().Comments(), lp::TStringList::Lines, \
                      lp::TStringList::SetLines)
