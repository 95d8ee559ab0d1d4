// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The base of the labels' Qt Quick items: an item that owns its label and
// paints it with the label's own canvas, at the window's device pixel ratio,
// so an item shows the very pixels the label's widget shows.
#pragma once

#include "Controls.h"
#include "LabelProperties.h"
#include "PropertyAnnouncer.h"

#include <QFont>
#include <QPalette>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace lp {

template <class L>
class TItemLabel;

// The label has no host widget, with or without a QApplication (the qml
// tool runs a QGuiApplication, where there can be none): the item paints the
// label itself with the palette in force on the item, hands it the mouse as
// the host widget would, and shows the pointer shape the label asks for.
// Everything else an item has stands for the rest of the label as on the
// widgets: font is the label's font (the application's at first, as a
// widget's), the palette in force on the item (Qt Quick's palette, inherited
// from the window and the application) gives the system colours, enabled is
// the label's Enabled, and implicitWidth and implicitHeight are the size the
// label gives itself; the item's width and height become its bounds.
class TLabelItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    // The item's font is the label's font, as a widget's.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    // The size the label gives itself (auto-size, the LED label's digits).
    Q_PROPERTY(QSize labelSize READ labelSize NOTIFY labelSizeChanged)
public:
    //! Vertical placement of the caption, as on the widgets.
    LP_ITEM_ENUM(TextLayout, (tlTop, tlCenter, tlBottom), (TlTop, TlCenter, TlBottom))
public:

    ~TLabelItem() override;

    //! The label, as the layer it is written against sees it.
    TGraphicControl& Control() const { return *FControl; }

    QFont font() const { return FFont; }
    void setFont(const QFont& Font);
    QSize labelSize() const;

    //! Paints the label into an image at the window's effective device pixel
    //! ratio and draws that image one device pixel for one.
    void paint(QPainter* Painter) override;

Q_SIGNALS:
    //! The label was clicked (its OnClick).
    void clicked();
    //! The label was double-clicked (its OnDblClick).
    void doubleClicked();
    void fontChanged(const QFont& font);
    void labelSizeChanged(const QSize& labelSize);

protected:
    // Takes Control over and runs the end of loading, as the widgets do.
    TLabelItem(TGraphicControl* Control, QQuickItem* Parent);

    void geometryChange(const QRectF& NewGeometry, const QRectF& OldGeometry) override;
    void itemChange(ItemChange Change, const ItemChangeData& Value) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void hoverEnterEvent(QHoverEvent* Event) override;
    void hoverLeaveEvent(QHoverEvent* Event) override;
    void hoverMoveEvent(QHoverEvent* Event) override;
    //! The first receiver of a signal starts the announcing of changes.
    void connectNotify(const QMetaMethod& Signal) override;

    // Something about the label may have changed: every property whose value
    // differs from the one last announced announces it, as on the widgets.
    void LabelChanged();

private:
    template <class L>
    friend class TItemLabel;
    void LabelBoundsChanged();
    void TakePalette();
    // Hands a button of Event to the label as Message, as its host widget
    // does; then, as after every message, takes the label's pointer shape.
    void SendButton(void (TControl::*Message)(TMouseButton, TShiftState, int, int), const QMouseEvent* Event,
                    TShiftState Extra);
    void Send(void (TControl::*Message)());
    void TakeCursor();

    std::unique_ptr<TGraphicControl> FControl;
    // The application's font with nothing of its own set, as a Text's: QML
    // takes a pixel size set on the item as its size, with no warning that a
    // point size is set too.
    QFont FFont;
    QPalette FPalette;
    bool FPressed = false;
    // The item's font is a property Qt Quick announces itself.
    TPropertyAnnouncer FAnnouncer{*this, staticMetaObject, "font"};
};

//! The label as its item holds it: bounds, repaints and clicks reach the item.
template <class L>
class TItemLabel : public L {
public:
    explicit TItemLabel(TLabelItem* Item) : L(nullptr), FItem(Item) { this->DropHost(); }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override
    {
        L::SetBounds(ALeft, ATop, AWidth, AHeight);
        FItem->LabelBoundsChanged();
    }
    void Invalidate() override
    {
        L::Invalidate();
        FItem->update();
        FItem->LabelChanged();
    }
    void Repaint() override
    {
        L::Repaint();
        FItem->update();
        FItem->LabelChanged();
    }
    void Click() override
    {
        L::Click();
        Q_EMIT FItem->clicked();
    }
    void DblClick() override
    {
        L::DblClick();
        Q_EMIT FItem->doubleClicked();
    }

protected:
    TLabelItem& Item() const { return *FItem; }

private:
    TLabelItem* const FItem;
};

//! The item of one label class L, held as H.
template <class L, class H = TItemLabel<L>>
class TLabelItemOf : public TLabelItem {
public:
    explicit TLabelItemOf(QQuickItem* Parent = nullptr) : TLabelItem(new H(this), Parent) {}

    //! The label, with all its own members.
    L& Label() const { return static_cast<L&>(Control()); }

protected:
    //! The label as the item holds it.
    H& Held() const { return static_cast<H&>(Control()); }
};

}  // namespace lp

// Opens the class of a label item: the Qt object machinery, its QML name and
// the constructor of TLabelItemOf.
#define LP_LABEL_ITEM(QmlName)          \
    Q_OBJECT                            \
    QML_NAMED_ELEMENT(QmlName)          \
public:                                 \
    using TLabelItemOf::TLabelItemOf;   \
                                        \
private:
