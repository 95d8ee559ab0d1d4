// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include "AccessibleControl.h"
#include "Controls.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace lp {

namespace {

// The stand-in widget as assistive technology sees it: geometry, state and
// place in the widget tree from Qt, role, texts and press from the control.
// The control is looked up at every question rather than kept, so a control
// part-way through destruction is simply no longer found.
class TAccessibleHost : public QAccessibleWidget {
public:
    // StaticText is only the fallback: role() returns it when no control is found behind the
    // widget, and otherwise the control's own role replaces it.
    explicit TAccessibleHost(QWidget* Widget) : QAccessibleWidget(Widget, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        const TAccessibleControl* Control = AccessibleControl();
        return Control ? Control->AccessibleRole() : QAccessibleWidget::role();
    }

    // The control's name is final even when it is empty. An empty description instead falls
    // through to Qt, which reads the widget's own accessible description, the place where
    // TControl::ShowHintChanged puts the long hint.
    QString text(QAccessible::Text Which) const override
    {
        if (const TAccessibleControl* Control = AccessibleControl()) {
            if (Which == QAccessible::Name)
                return Control->AccessibleName();
            if (Which == QAccessible::Description) {
                const QString Description = Control->AccessibleDescription();
                if (!Description.isEmpty())
                    return Description;
            }
        }
        return QAccessibleWidget::text(Which);
    }

    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        if (role() == QAccessible::Link)
            State.linked = true;
        return State;
    }

    QStringList actionNames() const override
    {
        QStringList Names = QAccessibleWidget::actionNames();
        if (CanPress())
            Names.prepend(pressAction());
        return Names;
    }

    void doAction(const QString& Name) override
    {
        // Qt's own actions, such as setting the focus, stay with the base class; only the press is
        // routed to the control.
        if (Name != pressAction()) {
            QAccessibleWidget::doAction(Name);
            return;
        }
        // Checked again although actionNames() offered the press: the control may have been
        // disabled or destroyed since the list was read. A true answer also means the lookup on
        // the next line finds a control.
        if (CanPress()) {
            TAccessibleControl* Control = AccessibleControl();
            SafeCall([Control] { Control->AccessiblePress(); });
        }
    }

    // A label's accelerator moves the focus to its companion control; no key
    // presses the control itself.
    QStringList keyBindingsForAction(const QString& Name) const override
    {
        return Name == pressAction() ? QStringList() : QAccessibleWidget::keyBindingsForAction(Name);
    }

private:
    TAccessibleControl* AccessibleControl() const
    {
        // The cast goes sideways from the hosted control to its TAccessibleControl part. It gives
        // null for a control that does not mix that class in, so callers must test the result.
        return dynamic_cast<TAccessibleControl*>(HostedControl(object()));
    }

    bool CanPress() const
    {
        const TAccessibleControl* Control = AccessibleControl();
        return Control && Control->HasPressAction() && widget()->isEnabled();
    }
};

// One item of a TAccessibleItems widget. It keeps only the widget and its
// index; everything else is asked of the widget's interface.
class TAccessibleItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TAccessibleItem(QWidget* Widget, int Index) : FWidget(Widget), FIndex(Index) {}

    // The index is fixed but the count is asked afresh: with 4 items left, the item with index 4
    // is invalid, and it becomes valid again if the list grows back to 5.
    bool isValid() const override { return Items() != nullptr && FIndex < Items()->ItemCount(); }
    // An item is drawn, not a QObject, so events about it name the widget and carry the item's
    // index as the child.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Items() ? Items()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return Items(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text Which) const override
    {
        return Which == QAccessible::Name && Items() ? Items()->ItemName(FIndex) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!Items())
            return {};
        // ItemRect is in widget coordinates while Qt wants screen ones. Only the corner is mapped:
        // an item at (10, 20) sized 30 by 15, in a widget whose origin is at (100, 200) on the
        // screen, gives (110, 220) with the same size.
        const QRect R = Items()->ItemRect(FIndex);
        return QRect(FWidget->mapToGlobal(R.topLeft()), R.size());
    }
    QAccessible::Role role() const override { return Items() ? Items()->ItemRole() : QAccessible::NoRole; }
    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        // The cast must come before the conversion to void*: the action interface is the second
        // base, so its address differs from that of the item itself.
        return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override
    {
        return Items() && FWidget->isEnabled() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& Name) override
    {
        TAccessibleItems* Owner = Items();
        if (Name == pressAction() && Owner && FWidget->isEnabled() && FIndex < Owner->ItemCount()) {
            // The lambda gets copies of the owner and the index, so the call does not read this
            // item's fields while the selection changes.
            const int Index = FIndex;
            SafeCall([Owner, Index] { Owner->SelectItem(Index); });
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State State;
        if (!Items())
            return State;
        State.selectable = true;
        State.focusable = true;
        State.selected = Items()->ItemSelected(FIndex);
        // Focus follows the selection, in step with TAccessibleItems::focusChild: the selected
        // item is focused exactly while the widget has the focus.
        State.focused = State.selected && FWidget->hasFocus();
        State.invisible = !FWidget->isVisible();
        State.disabled = !FWidget->isEnabled();
        return State;
    }

private:
    TAccessibleItems* Items() const
    {
        // FWidget turns null when the widget is destroyed, and the cast gives null when the
        // widget's interface is of another kind. Every method that needs the owner therefore tests
        // Items() first.
        return FWidget ? dynamic_cast<TAccessibleItems*>(QAccessible::queryAccessibleInterface(FWidget)) : nullptr;
    }

    QPointer<QWidget> FWidget;
    int FIndex;
};

// The dynamic property through which SetAccessibleRole hands a role to HostFactory; both must use
// the same name.
const char* const RoleProperty = "lpAccessibleRole";

// A control that speaks for itself comes first, so its answers win over a role set with
// SetAccessibleRole. Returning null leaves the object to the other factories and to Qt's own
// lookup.
QAccessibleInterface* HostFactory(const QString& ClassName, QObject* Object)
{
    if (!AskedForOwnClass(ClassName, Object) || !Object->isWidgetType())
        return nullptr;
    if (dynamic_cast<TAccessibleControl*>(HostedControl(Object)))
        return new TAccessibleHost(static_cast<QWidget*>(Object));
    // Most widgets have no dynamic property at all: asking for one by name
    // would first search every property of the class.
    if (Object->dynamicPropertyNames().isEmpty())
        return nullptr;
    const QVariant Role = Object->property(RoleProperty);
    if (!Role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(Object), static_cast<QAccessible::Role>(Role.toInt()));
}

TAccessibleUpdate& InstalledUpdate()
{
    static TAccessibleUpdate Update = nullptr;
    return Update;
}

}  // namespace

TAccessibleControl::TAccessibleControl() { InstallAccessibility(); }

TAccessibleControl::~TAccessibleControl() = default;

void InstallAccessibility()
{
    // A static's initialiser runs once, even with several threads calling, so the factory is
    // installed by the first call alone.
    static const bool Installed = [] {
        QAccessible::installFactory(HostFactory);
        return true;
    }();
    (void)Installed;
}

void SetAccessibleUpdate(TAccessibleUpdate Update) { InstalledUpdate() = Update; }

bool AskedForOwnClass(const QString& ClassName, const QObject* Object)
{
    // A class declared without Q_OBJECT reports the name of its nearest base that has it, so a
    // match here does not prove the exact C++ type; the factories still cast the object.
    return Object && ClassName == QLatin1String(Object->metaObject()->className());
}

namespace {

// Qt builds the widget's interface for any event, listened to or not: a form
// being read would build one for every label whose caption it sets.
bool Listened() { return InstalledUpdate() || QAccessible::isActive(); }

// The events are locals of the callers, so a receiver may use the pointer only during the call and
// must copy what it wants to keep.
void SendAccessibleEvent(QAccessibleEvent& Event)
{
    if (InstalledUpdate())
        InstalledUpdate()(&Event);
    else
        QAccessible::updateAccessibility(&Event);
}

}  // namespace

TAccessibleItems::TAccessibleItems(QWidget* Widget, QAccessible::Role Role, QAccessible::Role ItemRole)
    : QAccessibleWidget(Widget, Role), FItemRole(ItemRole)
{
}

TAccessibleItems::~TAccessibleItems()
{
    // Walks the stored ids instead of calling ItemCount(), which is pure virtual here and whose
    // override is already gone by now. An id of 0 marks an item nobody asked for.
    for (const QAccessible::Id Id : FItems)
        if (Id != 0)
            QAccessible::deleteAccessibleInterface(Id);
}

int TAccessibleItems::childCount() const { return ItemCount() + QAccessibleWidget::childCount(); }

QAccessibleInterface* TAccessibleItems::child(int Index) const
{
    // Indexes past the items belong to the child widgets: with 5 items, child 7 is child widget 2.
    // childCount and indexOfChild use the same offset and must change together with this.
    if (Index >= ItemCount())
        return QAccessibleWidget::child(Index - ItemCount());
    if (Index < 0)
        return nullptr;
    if (FItems.size() <= static_cast<size_t>(Index))
        FItems.resize(static_cast<size_t>(Index) + 1, 0);
    // A reference into FItems, so nothing may resize the vector until the new id has been stored
    // through it.
    QAccessible::Id& Id = FItems[static_cast<size_t>(Index)];
    if (Id == 0)
        Id = QAccessible::registerAccessibleInterface(new TAccessibleItem(widget(), Index));
    return QAccessible::accessibleInterface(Id);
}

int TAccessibleItems::indexOfChild(const QAccessibleInterface* Child) const
{
    for (size_t I = 0; I < FItems.size(); ++I)
        if (FItems[I] != 0 && QAccessible::accessibleInterface(FItems[I]) == Child)
            return static_cast<int>(I);
    // A miss must stay -1: adding the item count to it would turn "not found" into the index of
    // the last item.
    const int Widget = QAccessibleWidget::indexOfChild(Child);
    return Widget < 0 ? -1 : ItemCount() + Widget;
}

QAccessibleInterface* TAccessibleItems::childAt(int X, int Y) const
{
    // Item rectangles are compared in widget coordinates, but the base class gets the original
    // screen point. Where items overlap, the lowest index wins.
    const QPoint Point = widget()->mapFromGlobal(QPoint(X, Y));
    for (int I = 0; I < ItemCount(); ++I)
        if (ItemRect(I).contains(Point))
            return child(I);
    return QAccessibleWidget::childAt(X, Y);
}

QAccessibleInterface* TAccessibleItems::focusChild() const
{
    if (!widget()->hasFocus())
        return nullptr;
    for (int I = 0; I < ItemCount(); ++I)
        if (ItemSelected(I))
            return child(I);
    return nullptr;
}

void SetAccessibleRole(QWidget* Widget, QAccessible::Role Role)
{
    InstallAccessibility();
    // Stored as an int because HostFactory reads it back with toInt() before casting it to the
    // role.
    Widget->setProperty(RoleProperty, static_cast<int>(Role));
}

void AccessibleItemSelected(QWidget* Widget, int Index)
{
    if (!Widget || Index < 0 || !Listened())
        return;
    QAccessibleEvent Selection(Widget, QAccessible::Selection);
    Selection.setChild(Index);
    SendAccessibleEvent(Selection);
    QAccessible::State Changed;
    // The flags say which states changed, not their new values. A reader takes the value from the
    // item's state(), so the selection must already have moved when this function is called.
    Changed.selected = true;
    QAccessibleStateChangeEvent State(Widget, Changed);
    State.setChild(Index);
    SendAccessibleEvent(State);
    if (Widget->hasFocus()) {
        QAccessibleEvent Focus(Widget, QAccessible::Focus);
        Focus.setChild(Index);
        SendAccessibleEvent(Focus);
    }
}

void AccessibleItemDeselected(QWidget* Widget, int Index)
{
    if (!Widget || Index < 0 || !Listened())
        return;
    QAccessibleEvent Removed(Widget, QAccessible::SelectionRemove);
    Removed.setChild(Index);
    SendAccessibleEvent(Removed);
}

void AccessibleItemFocused(QWidget* Widget, int Index)
{
    if (!Widget || Index < 0 || !Listened())
        return;
    // Qt announces the widget itself as focused once its focus-in handlers
    // have run, and the bridge keeps the last focus it heard: the item's
    // comes after that.
    QMetaObject::invokeMethod(
        Widget,
        [Guard = QPointer<QWidget>(Widget), Index] {
            // Everything is tested again because this runs later from the event queue: by then the
            // widget may be gone, the focus elsewhere or the listener removed.
            if (!Guard || !Guard->hasFocus() || !Listened())
                return;
            QAccessibleEvent Focus(Guard.data(), QAccessible::Focus);
            Focus.setChild(Index);
            SendAccessibleEvent(Focus);
        },
        Qt::QueuedConnection);
}

// Passes the handle on untested, as the overload for widgets returns at once on null.
void AccessibleNameChanged(const TControl& Control) { AccessibleNameChanged(Control.Handle()); }

void AccessibleNameChanged(QWidget* Widget)
{
    if (!Widget || !Listened())
        return;
    // The event is only a widget and a kind; the interface it names is looked
    // up by whoever reads it.
    QAccessibleEvent Event(Widget, QAccessible::NameChanged);
    SendAccessibleEvent(Event);
}

}  // namespace lp
