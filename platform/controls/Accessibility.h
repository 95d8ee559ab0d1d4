// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// What a control tells assistive technology (screen readers, magnifiers,
// automation): its role, the text it shows and what pressing it does. Qt asks
// through its accessibility interfaces whenever it needs to know, so the
// answers are computed then and always match the screen.
#pragma once

#include "labelpack_export.h"

#include "AccessibleControl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include <vector>

namespace lp {

class TControl;

// A widget that assistive technology reads as a list of items of its own
// drawing (the cells of a colour grid, the tabs of a tab row): each item an
// object with a name, a place and a selected state, asked for at every
// question, so the answers always match the screen. The widget's child
// widgets follow the items.
class LABELPACK_EXPORT TAccessibleItems : public QAccessibleWidget {
public:
    // Speaks for Widget with Role; each item reads with ItemRole.
    TAccessibleItems(QWidget* Widget, QAccessible::Role Role, QAccessible::Role ItemRole);
    // Drops the items' interfaces.
    ~TAccessibleItems() override;

    // The number of items now.
    virtual int ItemCount() const = 0;
    // The name of item Index, 0-based, as a screen reader reads it.
    virtual QString ItemName(int Index) const = 0;
    // In the widget's coordinates.
    virtual QRect ItemRect(int Index) const = 0;
    // Whether item Index is the selected one.
    virtual bool ItemSelected(int Index) const = 0;
    // Makes item Index the selected one, as a click on it does; assistive
    // technology offers this as the item's press.
    virtual void SelectItem(int Index) = 0;

    // The items, then the child widgets.
    int childCount() const override;
    // Item Index, or after the items a child widget; made when first asked for.
    QAccessibleInterface* child(int Index) const override;
    // Where Child is among the items and then the child widgets; -1 when not
    // there.
    int indexOfChild(const QAccessibleInterface* Child) const override;
    // The item at the screen point (X, Y), else the child widget there.
    QAccessibleInterface* childAt(int X, int Y) const override;
    // The selected item while the widget has the focus, which is where the
    // focus is shown.
    QAccessibleInterface* focusChild() const override;

    // The role every item reads with.
    QAccessible::Role ItemRole() const { return FItemRole; }

private:
    QAccessible::Role FItemRole;
    mutable std::vector<QAccessible::Id> FItems;
};

// Gives Widget a role of its own instead of the one Qt reads from its class:
// a plain widget would otherwise read as "filler". Set before anything asks.
LABELPACK_EXPORT void SetAccessibleRole(QWidget* Widget, QAccessible::Role Role);

// Tells assistive technology that item Index of Widget (a TAccessibleItems
// widget) is now the selected one, and the focused one while Widget has the
// focus.
LABELPACK_EXPORT void AccessibleItemSelected(QWidget* Widget, int Index);

// Tells assistive technology that item Index of Widget is no longer the
// selected one, so a screen reader hears the old cell or tab let go.
LABELPACK_EXPORT void AccessibleItemDeselected(QWidget* Widget, int Index);

// Tells assistive technology that Widget, which has just taken the focus,
// has it on item Index: the screen reader then reads the item, not only the
// list. Told once the events now waiting have run, and only while Widget
// still has the focus.
LABELPACK_EXPORT void AccessibleItemFocused(QWidget* Widget, int Index);

// Adds the controls' interfaces to Qt's accessibility lookup; any later call
// does nothing.
LABELPACK_EXPORT void InstallAccessibility();

// Whether ClassName, as Qt hands it to an accessibility factory, is Object's
// own class. Qt asks every factory again for each base class of every widget
// it looks up; the controls' factories answer the first question or none.
bool AskedForOwnClass(const QString& ClassName, const QObject* Object);

// Gives every widget of class Widget the accessibility interface Interface,
// made from the widget; any later call for the same pair does nothing.
template <class Widget, class Interface>
void InstallAccessibleInterface()
{
    static const bool Installed = [] {
        QAccessible::installFactory([](const QString& ClassName, QObject* Object) -> QAccessibleInterface* {
            if (!AskedForOwnClass(ClassName, Object))
                return nullptr;
            auto* Found = dynamic_cast<Widget*>(Object);
            return Found ? new Interface(Found) : nullptr;
        });
        return true;
    }();
    (void)Installed;
}

// Tells assistive technology that Control shows another text, so a screen
// reader can read out the new one. Qt passes it on only while one listens.
LABELPACK_EXPORT void AccessibleNameChanged(const TControl& Control);
// The same for a widget whose interface reads its name from what it shows.
LABELPACK_EXPORT void AccessibleNameChanged(QWidget* Widget);

// Where the controls' accessibility updates go: Qt's update unless another
// receiver is installed (nullptr restores Qt's). Tests record them here, as
// Qt drops every update on a platform without an accessibility bridge.
using TAccessibleUpdate = void (*)(QAccessibleEvent* Event);
// Installs Update as the receiver; nullptr restores Qt's.
LABELPACK_EXPORT void SetAccessibleUpdate(TAccessibleUpdate Update);

}  // namespace lp
