// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "LabelItem.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QWidget>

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
    : QQuickPaintedItem(Parent), FControl(Control), FFont(QGuiApplication::font())
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    setAcceptHoverEvents(true);
    FControl->Handle()->installEventFilter(this);
    TFont To;
    To.Assign(&FControl->Font());
    To.AssignQFont(FFont);
    FControl->SetFont(To);
    SafeCall([this] { FControl->Loaded(); });
    FControl->SetBounds(0, 0, FControl->Width(), FControl->Height());
    LabelBoundsChanged();
    // The label's own widget, a QWidget like those of the label widgets,
    // keeps the application's widget palette, so an item paints the colours
    // its widget paints. Qt Quick's palette (TakePalette) gives other
    // defaults in a QApplication, so it is taken only once set on the item.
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

// The palette reaches the label through its widget, whose palette the label
// paints with.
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
    if (Palette == FControl->Handle()->palette())
        return;
    FControl->Handle()->setPalette(Palette);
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
    SafeCall([&] { FControl->PaintOn(Image, {0, 0}); });
    Painter->drawImage(QRectF(QPointF(0, 0), QSizeF(Logical)), Image);
}

// The item's size becomes the label's bounds, as a layout's size does for a
// widget: the size the label asks for stays what it was.
void TLabelItem::geometryChange(const QRectF& NewGeometry, const QRectF& OldGeometry)
{
    QQuickPaintedItem::geometryChange(NewGeometry, OldGeometry);
    if (NewGeometry.size() != OldGeometry.size())
        FControl->Handle()->setGeometry(0, 0, qRound(NewGeometry.width()), qRound(NewGeometry.height()));
}

void TLabelItem::itemChange(ItemChange Change, const ItemChangeData& Value)
{
    QQuickPaintedItem::itemChange(Change, Value);
    if (Change == ItemEnabledHasChanged)
        FControl->SetEnabled(isEnabled());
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

void TLabelItem::Forward(QEvent::Type Type, const QPointF& At, Qt::MouseButton Button, Qt::MouseButtons Buttons,
                         Qt::KeyboardModifiers Modifiers)
{
    QWidget* Host = FControl->Handle();
    const QPointF Global = mapToGlobal(At);
    if (Type == QEvent::Enter) {
        QEnterEvent Event(At, At, Global);
        QCoreApplication::sendEvent(Host, &Event);
    } else if (Type == QEvent::Leave) {
        QEvent Event(QEvent::Leave);
        QCoreApplication::sendEvent(Host, &Event);
    } else {
        QMouseEvent Event(Type, At, At, Global, Button, Buttons, Modifiers);
        QCoreApplication::sendEvent(Host, &Event);
    }
}

void TLabelItem::mousePressEvent(QMouseEvent* Event)
{
    Forward(QEvent::MouseButtonPress, Event->position(), Event->button(), Event->buttons(), Event->modifiers());
    Event->accept();
}

void TLabelItem::mouseReleaseEvent(QMouseEvent* Event)
{
    Forward(QEvent::MouseButtonRelease, Event->position(), Event->button(), Event->buttons(), Event->modifiers());
    Event->accept();
}

void TLabelItem::mouseDoubleClickEvent(QMouseEvent* Event)
{
    Forward(QEvent::MouseButtonDblClick, Event->position(), Event->button(), Event->buttons(), Event->modifiers());
    Event->accept();
}

void TLabelItem::mouseMoveEvent(QMouseEvent* Event)
{
    Forward(QEvent::MouseMove, Event->position(), Qt::NoButton, Event->buttons(), Event->modifiers());
    Event->accept();
}

void TLabelItem::hoverEnterEvent(QHoverEvent* Event)
{
    Forward(QEvent::Enter, Event->position(), Qt::NoButton, Qt::NoButton, Event->modifiers());
}

void TLabelItem::hoverLeaveEvent(QHoverEvent* Event)
{
    Forward(QEvent::Leave, Event->position(), Qt::NoButton, Qt::NoButton, Event->modifiers());
}

void TLabelItem::hoverMoveEvent(QHoverEvent* Event)
{
    Forward(QEvent::MouseMove, Event->position(), Qt::NoButton, Qt::NoButton, Event->modifiers());
}

bool TLabelItem::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FControl->Handle() && Event->type() == QEvent::CursorChange) {
        if (FControl->Handle()->testAttribute(Qt::WA_SetCursor))
            setCursor(FControl->Handle()->cursor());
        else
            unsetCursor();
    }
    return QQuickPaintedItem::eventFilter(Watched, Event);
}

std::vector<QVariant> TLabelItem::PropertyValues() const
{
    const QMetaObject* Meta = metaObject();
    std::vector<QVariant> Values;
    Values.reserve(static_cast<size_t>(Meta->propertyCount() - staticMetaObject.propertyOffset()));
    for (int I = staticMetaObject.propertyOffset(); I < Meta->propertyCount(); ++I) {
        const QMetaProperty Property = Meta->property(I);
        Values.push_back(Property.hasNotifySignal() && qstrcmp(Property.name(), "font") != 0 ? Property.read(this) : QVariant());
    }
    return Values;
}

void TLabelItem::connectNotify(const QMetaMethod& Signal)
{
    if (FAnnounced.empty() && FControl)
        FAnnounced = PropertyValues();
    QQuickPaintedItem::connectNotify(Signal);
}

void TLabelItem::LabelChanged()
{
    if (FAnnounced.empty() || !FControl)
        return;
    if (FAnnouncing) {
        FAnnounceAgain = true;
        return;
    }
    FAnnouncing = true;
    do {
        FAnnounceAgain = false;
        const std::vector<QVariant> Values = PropertyValues();
        // A signal connected while the item was being made saw only the
        // base class's properties: the values of now are the first announced.
        if (Values.size() != FAnnounced.size()) {
            FAnnounced = Values;
            break;
        }
        const QMetaObject* Meta = metaObject();
        for (size_t I = 0; I < Values.size(); ++I) {
            if (Values[I] == FAnnounced[I])
                continue;
            FAnnounced[I] = Values[I];
            const QMetaProperty Property = Meta->property(staticMetaObject.propertyOffset() + static_cast<int>(I));
            Property.notifySignal().invoke(this, Qt::DirectConnection,
                                           QGenericArgument(Property.typeName(), Values[I].constData()));
        }
    } while (FAnnounceAgain);
    FAnnouncing = false;
}

}  // namespace lp
