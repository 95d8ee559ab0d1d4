#include "Accessibility.h"

#include "Controls.h"

#include <QAccessibleWidget>

namespace lp {

namespace {

// The stand-in widget as assistive technology sees it: geometry, state and
// place in the widget tree from Qt, role, texts and press from the control.
// The control is looked up at every question rather than kept, so a control
// part-way through destruction is simply no longer found.
class TAccessibleHost : public QAccessibleWidget {
public:
    explicit TAccessibleHost(QWidget* Widget) : QAccessibleWidget(Widget, QAccessible::StaticText) {}

    QAccessible::Role role() const override
    {
        const TAccessibleControl* Control = AccessibleControl();
        return Control ? Control->AccessibleRole() : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text Which) const override
    {
        if (const TAccessibleControl* Control = AccessibleControl()) {
            if (Which == QAccessible::Name)
                return Control->AccessibleName();
            // An empty description falls through to Qt's own text, whereas a name is returned as
            // the control gives it, even when empty.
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
        if (Name != pressAction()) {
            QAccessibleWidget::doAction(Name);
            return;
        }
        // Asked again here because the control may have been disabled or destroyed since the
        // action names were read.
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
        // The cast gives null both when no control is hosted and when the control has no
        // accessible side, so callers need a single check.
        return dynamic_cast<TAccessibleControl*>(HostedControl(object()));
    }

    bool CanPress() const
    {
        const TAccessibleControl* Control = AccessibleControl();
        return Control && Control->HasPressAction() && widget()->isEnabled();
    }
};

QAccessibleInterface* HostFactory(const QString&, QObject* Object)
{
    if (!dynamic_cast<TAccessibleControl*>(HostedControl(Object)))
        return nullptr;
    return new TAccessibleHost(static_cast<QWidget*>(Object));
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
    // The initializer of a local static runs once, so every control may call this without adding
    // the factory again.
    static const bool Installed = [] {
        QAccessible::installFactory(HostFactory);
        return true;
    }();
    (void)Installed;
}

void SetAccessibleUpdate(TAccessibleUpdate Update) { InstalledUpdate() = Update; }

void AccessibleNameChanged(const TControl& Control)
{
    if (!Control.Handle())
        return;
    // The event is only a widget and a kind; the interface it names is looked
    // up by whoever reads it.
    QAccessibleEvent Event(Control.Handle(), QAccessible::NameChanged);
    if (InstalledUpdate())
        InstalledUpdate()(&Event);
    else
        QAccessible::updateAccessibility(&Event);
}

}  // namespace lp
