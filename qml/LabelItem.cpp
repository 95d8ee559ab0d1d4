// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "LabelItem.h"

#include <QGuiApplication>
#include <QImage>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>

namespace lp {

namespace {

// Qt Quick's palette names its colours as QPalette's roles, in camel case.
struct TRoleName {
    QPalette::ColorRole Role;
    const char* Name;
};
constexpr TRoleName RoleNames[] = {
    {QPalette::WindowText, "windowText"}, {QPalette::Button, "button"},
    {QPalette::Light, "light"},           {QPalette::Midlight, "midlight"},
    {QPalette::Dark, "dark"},             {QPalette::Mid, "mid"},
    {QPalette::Text, "text"},             {QPalette::BrightText, "brightText"},
    {QPalette::ButtonText, "buttonText"}, {QPalette::Base, "base"},
    {QPalette::Window, "window"},         {QPalette::Shadow, "shadow"},
    {QPalette::Highlight, "highlight"},   {QPalette::HighlightedText, "highlightedText"},
    {QPalette::Link, "link"},             {QPalette::LinkVisited, "linkVisited"},
    {QPalette::AlternateBase, "alternateBase"}, {QPalette::ToolTipBase, "toolTipBase"},
    {QPalette::ToolTipText, "toolTipText"},     {QPalette::PlaceholderText, "placeholderText"},
};
constexpr struct {
    QPalette::ColorGroup Group;
    const char* Name;
} GroupNames[] = {{QPalette::Active, "active"}, {QPalette::Inactive, "inactive"}, {QPalette::Disabled, "disabled"}};

}  // namespace

TLabelItem::TLabelItem(TGraphicControl* Control, QQuickItem* Parent)
    : QQuickPaintedItem(Parent), FControl(Control), FPalette(QGuiApplication::palette())
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    setAcceptHoverEvents(true);
    TFont To;
    To.Assign(&FControl->Font());
    To.AssignQFont(FFont);
    FControl->SetFont(To);
    SafeCall([this] { FControl->Loaded(); });
    FControl->SetBounds(0, 0, FControl->Width(), FControl->Height());
    LabelBoundsChanged();
    TakeCursor();
    // Qt Quick makes an item's palette when it is first asked for (see
    // itemChange), inheriting it from the parent item and the window, and
    // announces each change from there on.
    connect(this, &QQuickItem::paletteChanged, this, &TLabelItem::TakePalette);
}

TLabelItem::~TLabelItem() = default;

void TLabelItem::setFont(const QFont& Font)
{
    if (Font == FFont)
        return;
    FFont = Font;
    TFont To;
    To.Assign(&FControl->Font());
    To.AssignQFont(FFont);
    FControl->SetFont(To);
    Q_EMIT fontChanged(FFont);
    update();
}

QSize TLabelItem::labelSize() const { return FControl->SizeHint(); }

void TLabelItem::TakePalette()
{
    const QObject* Quick = property("palette").value<QObject*>();
    QPalette Palette = QGuiApplication::palette();
    if (Quick) {
        for (const auto& Group : GroupNames) {
            const QObject* Colors = Quick->property(Group.Name).value<QObject*>();
            if (!Colors)
                continue;
            for (const TRoleName& Role : RoleNames) {
                const QColor Colour = Colors->property(Role.Name).value<QColor>();
                if (Colour.isValid())
                    Palette.setColor(Group.Group, Role.Role, Colour);
            }
        }
    }
    if (Palette == FPalette)
        return;
    FPalette = Palette;
    update();
}

void TLabelItem::paint(QPainter* Painter)
{
    const qreal Ratio = window() ? window()->effectiveDevicePixelRatio() : qreal(1);
    const QSize Logical(FControl->Width(), FControl->Height());
    if (Logical.isEmpty())
        return;
    QImage Image((QSizeF(Logical) * Ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    Image.setDevicePixelRatio(Ratio);
    Image.fill(Qt::transparent);
    SafeCall([&] { FControl->PaintOn(Image, {0, 0}, FPalette); });
    Painter->drawImage(QRectF(QPointF(0, 0), QSizeF(Logical)), Image);
}

// The item's size becomes the label's bounds, as a layout's size does for a
// widget: the size the label asks for stays what it was.
void TLabelItem::geometryChange(const QRectF& NewGeometry, const QRectF& OldGeometry)
{
    QQuickPaintedItem::geometryChange(NewGeometry, OldGeometry);
    if (NewGeometry.size() != OldGeometry.size())
        FControl->SetBounds(0, 0, qRound(NewGeometry.width()), qRound(NewGeometry.height()));
}

void TLabelItem::itemChange(ItemChange Change, const ItemChangeData& Value)
{
    QQuickPaintedItem::itemChange(Change, Value);
    if (Change == ItemEnabledHasChanged)
        FControl->SetEnabled(isEnabled());
    // Not asked for in the constructor: the palette is made then, before the
    // item's own class is, and the parent it inherits from is not yet known.
    if (Change == ItemParentHasChanged)
        TakePalette();
}

void TLabelItem::LabelBoundsChanged()
{
    if (!FControl)
        return;
    const QSize Hint = FControl->SizeHint();
    setImplicitSize(Hint.width(), Hint.height());
    update();
    LabelChanged();
}

namespace {

// The buttons held after the event: a press counts its own button, a release
// no longer does.
TShiftState ShiftOf(Qt::KeyboardModifiers Keys, Qt::MouseButtons Buttons)
{
    return static_cast<TShiftState>(((Keys & Qt::ShiftModifier) ? ssShift : 0) | ((Keys & Qt::AltModifier) ? ssAlt : 0)
                                    | ((Keys & Qt::ControlModifier) ? ssCtrl : 0)
                                    | ((Buttons & Qt::LeftButton) ? ssLeft : 0)
                                    | ((Buttons & Qt::RightButton) ? ssRight : 0)
                                    | ((Buttons & Qt::MiddleButton) ? ssMiddle : 0));
}

}  // namespace

void TLabelItem::TakeCursor()
{
    // The link label sets its hand while the pointer is over it and its own
    // pointer back on leaving.
    const TCursor Cursor = FControl->Cursor();
    if (Cursor == crDefault)
        unsetCursor();
    else
        setCursor(CursorShape(Cursor));
}

void TLabelItem::Send(void (TControl::*Message)())
{
    SafeCall([&] { (FControl.get()->*Message)(); });
    TakeCursor();
}

void TLabelItem::SendButton(void (TControl::*Message)(TMouseButton, TShiftState, int, int), const QMouseEvent* Event,
                            TShiftState Extra)
{
    TMouseButton Button = mbLeft;
    switch (Event->button()) {
    case Qt::LeftButton: Button = mbLeft; break;
    case Qt::RightButton: Button = mbRight; break;
    case Qt::MiddleButton: Button = mbMiddle; break;
    default: return;  // the desktop has no message for the others
    }
    const QPoint At = Event->position().toPoint();
    const TShiftState Shift = ShiftOf(Event->modifiers(), Event->buttons()) | Extra;
    SafeCall([&] { (FControl.get()->*Message)(Button, Shift, At.x(), At.y()); });
    TakeCursor();
}

void TLabelItem::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton)
        FPressed = true;
    SendButton(&TControl::MouseDown, Event, 0);
    Event->accept();
}

void TLabelItem::mouseReleaseEvent(QMouseEvent* Event)
{
    // A click is a press and a release inside; the release that ends a
    // double click is not another click.
    if (Event->button() == Qt::LeftButton && FPressed && contains(Event->position())) {
        FPressed = false;
        Send(&TControl::Click);
    }
    FPressed = false;
    SendButton(&TControl::MouseUp, Event, 0);
    Event->accept();
}

void TLabelItem::mouseDoubleClickEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton)
        Send(&TControl::DblClick);
    SendButton(&TControl::MouseDown, Event, ssDouble);
    Event->accept();
}

void TLabelItem::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint At = Event->position().toPoint();
    const TShiftState Shift = ShiftOf(Event->modifiers(), Event->buttons());
    SafeCall([&] { FControl->MouseMove(Shift, At.x(), At.y()); });
    TakeCursor();
    Event->accept();
}

void TLabelItem::hoverEnterEvent(QHoverEvent*) { Send(&TControl::MouseEnter); }

void TLabelItem::hoverLeaveEvent(QHoverEvent*) { Send(&TControl::MouseLeave); }

void TLabelItem::hoverMoveEvent(QHoverEvent* Event)
{
    const QPoint At = Event->position().toPoint();
    const TShiftState Shift = ShiftOf(Event->modifiers(), Qt::NoButton);
    SafeCall([&] { FControl->MouseMove(Shift, At.x(), At.y()); });
    TakeCursor();
}

void TLabelItem::connectNotify(const QMetaMethod& Signal)
{
    // The item follows its own palette; that is no sign of someone watching
    // the label's properties.
    if (FControl && Signal != QMetaMethod::fromSignal(&QQuickItem::paletteChanged))
        FAnnouncer.Start();
    QQuickPaintedItem::connectNotify(Signal);
}


void TLabelItem::LabelChanged()
{
    if (FControl)
        FAnnouncer.Changed();
}


}  // namespace lp
