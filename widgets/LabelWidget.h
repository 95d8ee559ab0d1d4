// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The base of the labels' Qt widgets: a widget that owns its label, shows it
// filling the widget and publishes the label's properties as Qt properties,
// which is what Qt Designer edits and what uic-generated code sets. The
// widget's font is the label's font; the label follows the widget as it
// follows a parent with ParentFont on.
#pragma once

#include "labelpack_export.h"

#include "Colors.h"
#include "ControlEvents.h"
#include "ControlTypes.h"
#include "LabelProperties.h"
#include "PropertyAnnouncer.h"

#include <QColor>
#include <QPointer>
#include <QMetaEnum>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <type_traits>
#include <vector>

class QShortcut;

namespace lp {

class TGraphicControl;
template <class L>
class TWidgetLabel;

//! The base of the nine label widgets: a QWidget that owns one label of the
//! pack and publishes its properties as Qt properties.
//!
//! Every Qt property of a label widget has a change signal, `<name>Changed`,
//! emitted after the new value is stored and only when the value really
//! changed, whether a program, Qt Designer or the label itself (a clock's
//! tick, a size the label gives itself) changed it.
//!
//! What a QWidget already has stands for the rest of the label: the
//! widget's font is the label's font, its enabled state the label's, its
//! toolTip the label's Hint (shown as any widget's tooltip), its
//! layoutDirection the label's reading direction (right to left is
//! bdRightToLeft), and the size a layout or the program gives the widget the
//! label's bounds. The widget keeps Qt's size contract: sizeHint(),
//! minimumSizeHint() and, for a wrapped caption, heightForWidth() come from
//! the caption and the font, never from the size a layout gave.
//!
//! ### Properties
//! Each widget class lists its properties in a table, with the value a new
//! widget has. A label paints its system colours from the palette of the
//! widget, which Qt passes on from its parents and from style sheets; a
//! colour property reads a system colour as the application palette's
//! colour of the moment: clWindow as Base, clWindowText as Text, clBtnFace
//! as Button, clBtnShadow as Dark. The last column says what a change does
//! besides storing the value and signalling it:
//! - *repaint*: the label paints again, merged with the other paints;
//! - *repaint now*: the label paints before the setter returns;
//! - *fit*: while auto-size is on, the label gives itself the size of its
//!   caption, which sizeHint() and labelSize read: a widget outside a
//!   layout takes that size, and one in a layout has the layout look again;
//! - *none*: nothing changes on the screen.
//!
//! parentColor follows a parent control, which the label of a widget does
//! not have: while it is on, the label paints the background of the widget
//! it stands in (a grey window, a group box), as a QLabel does; setting
//! color turns it off.
//!
//! | labelSize | QSize | the label's own | Read only: the size the label gives itself, or a layout gave it | none |
//! | buddy | QWidget* | none | The widget Alt and the caption's "&" letter give the focus to, as QLabel's buddy | none |
class LABELPACK_EXPORT TLabelWidget : public QWidget {
    Q_OBJECT
    // The size the label gives itself (auto-size, the LED label's digits);
    // in a layout, the size the layout gives it.
    Q_PROPERTY(QSize labelSize READ labelSize NOTIFY labelSizeChanged)
    // The widget the caption's accelerator gives the focus to, as
    // QLabel::buddy.
    Q_PROPERTY(QWidget* buddy READ buddy WRITE setBuddy)
public:
    // The enumerations' identifiers are those the stored forms use. Their
    // type is int, so that any integer the meta-object is given is a value of
    // the type, checked by the setter instead of undefined.

    //! Vertical placement of the caption.
    enum TextLayout : int { tlTop, tlCenter, tlBottom };
    Q_ENUM(TextLayout)

    // Deletes the label, which deletes its own widget, a child of this one.
    ~TLabelWidget() override;

    //! The label, as the layer it is written against sees it.
    TGraphicControl& Control() const { return *FControl; }

    //! The label's own size, measured from its caption and font (or, for a
    //! label that does not size itself, the size it was given): what a
    //! layout is asked for. Never the size a layout gave.
    QSize sizeHint() const override;
    //! The least the label takes: its hint, or for a wrapped caption its
    //! widest word.
    QSize minimumSizeHint() const override;
    //! True for a word-wrapped caption that sizes the label.
    bool hasHeightForWidth() const override;
    //! The height a word-wrapped caption needs at Width.
    int heightForWidth(int Width) const override;
    //! The size the label gives itself (auto-size, the LED label's digits);
    //! in a layout, the size the layout gives it.
    QSize labelSize() const { return sizeHint(); }

    //! The widget Alt and the caption's accelerator letter give the focus to
    //! (the label's "&" letter, while it shows accelerators); none at first.
    QWidget* buddy() const;
    //! Sets the buddy; nullptr takes the accelerator away.
    void setBuddy(QWidget* Buddy);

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
    //! The pointer shape the label sets shows over the widget.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    // Something about the label may have changed: every Qt property whose
    // value differs from the one last announced announces its new value.
    // Nothing is read until a signal has a receiver, as nobody could hear it.
    void LabelChanged();

private:
    template <class L>
    friend class TWidgetLabel;
    // The label sized itself (auto-size, the LED label's digit count).
    void LabelBoundsChanged();
    void TakeFont();
    void TakeLayoutDirection();
    // The caption or its accelerator may have changed.
    void BuddyKeyChanged();

    std::unique_ptr<TGraphicControl> FControl;
    TPropertyAnnouncer FAnnouncer;
    // Input on its way to the label's widget, which may come back.
    bool FForwarding = false;
    QPointer<QWidget> FBuddy;
    QShortcut* FBuddyShortcut = nullptr;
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
        FWidget->BuddyKeyChanged();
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

