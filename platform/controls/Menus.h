// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Context menus: menu items in a tree under a popup menu, shown as a Qt menu.
#pragma once

#include "labelpack_export.h"

#include "TypInfo.h"

#include <QMetaObject>
#include <QPointer>

#include <memory>
#include <vector>

class QMenu;

namespace lp {

class TPopupMenu;

// One entry of a menu: a command, a separator (Caption "-") or, when it holds
// items of its own, a submenu. The items it holds are not owned by it: like
// every component they belong to their owner; an item that goes leaves its
// parent's list.
class LABELPACK_EXPORT TMenuItem : public TComponent {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TMenuItem)
public:
    // Caption, Checked, Enabled, Visible, OnClick.
    static const TClassInfo& ClassInfo();
    // AOwner deletes the item with itself; nullptr leaves it to the caller.
    explicit TMenuItem(TComponent* AOwner);
    // Leaves its parent's list; the items it held are left without a parent.
    ~TMenuItem() override;

    //@{
    // The text shown; "&" marks the accelerator letter, "&&" shows one "&",
    // and "-" alone makes the item a separator line.
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& Value) { FCaption = Value; }
    //@}
    //@{
    // Shows a check mark beside the caption.
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value) { FChecked = Value; }
    //@}
    //@{
    // A disabled item shows greyed and cannot be chosen.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    //@}
    //@{
    // A hidden item is left out of the menu.
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    //@}
    //@{
    // Fired by Click, when the user chooses the item.
    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent Handler) { FOnClick = std::move(Handler); }
    //@}
    // Runs OnClick.
    virtual void Click();
    // Whether the item is a separator line.
    bool IsLine() const { return FCaption == QLatin1String("-"); }

    // The number of items it holds.
    int Count() const { return static_cast<int>(FItems.size()); }
    // The item at Index, 0-based; out of range raises EListError.
    TMenuItem* Items(int Index) const;
    // Item's index in this one's list; -1 when it is not there.
    int IndexOf(const TMenuItem* Item) const;
    // Appends Item, taking it from its former parent. Item may not be this
    // item, one that holds it or a menu's top item: EInvalidOperation.
    void Add(TMenuItem* Item);
    // Inserts Item before Index (Count appends); as Add otherwise.
    void Insert(int Index, TMenuItem* Item);
    // Takes Item out of the list; it has no parent afterwards.
    void Remove(TMenuItem* Item);
    // The item holding this one; nullptr for a menu's top item and an item
    // in no list.
    TMenuItem* Parent() const { return FParent; }
    // The popup menu whose top item this is; nullptr for every other item.
    TPopupMenu* Menu() const { return FMenu; }

    // The holding item, or the popup menu for an item at the menu's top.
    TComponent* ParentComponent() const override;
    // Takes a menu item; anything else it cannot hold.
    void ReadChild(TComponent& Child) override;
    // The items it holds, in menu order.
    std::vector<TComponent*> StoredChildren(const TStoredTree& Tree) const override;

    // Adds the item's entry to Menu: an action, a separator or a submenu
    // with the items it holds. The entry runs Click when chosen for as long
    // as both live.
    void AppendTo(QMenu& Menu);

private:
    friend class TPopupMenu;

    QString FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    TNotifyEvent FOnClick;
    TMenuItem* FParent = nullptr;
    TPopupMenu* FMenu = nullptr;
    std::vector<TMenuItem*> FItems;
    // The entry of the menu last built with the item runs Click through this;
    // cut when the item goes, so a menu still on screen cannot reach it.
    QMetaObject::Connection FChosen;
};

// A menu that pops up over a control at a right click or the context-menu
// key (see TControl::PopupMenu): its items, built into a Qt menu each time it
// shows.
class LABELPACK_EXPORT TPopupMenu : public TComponent {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TPopupMenu)
public:
    // No properties of its own: the items are stored nested in its block.
    static const TClassInfo& ClassInfo();
    // AOwner deletes the menu with itself; nullptr leaves it to the caller.
    explicit TPopupMenu(TComponent* AOwner);
    // Closes the Qt menu if it is showing.
    ~TPopupMenu() override;

    // The top item, whose items are the menu's entries; it has no name and
    // is stored as the menu itself.
    TMenuItem* Items() const { return FItems.get(); }

    // Builds the Qt menu from the items and shows it with its top-left
    // corner at X, Y on the screen; it returns at once. Choosing an entry
    // runs the item's Click.
    virtual void Popup(int X, int Y);
    // The Qt menu of the last Popup; nullptr before the first.
    QMenu* Handle() const;

    //@{
    // The control whose context request popped the menu up last; nullptr
    // once it is gone.
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* Value);
    //@}

    // Takes a menu item as an entry; anything else it cannot hold.
    void ReadChild(TComponent& Child) override;
    // The entries, in menu order.
    std::vector<TComponent*> StoredChildren(const TStoredTree& Tree) const override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    std::unique_ptr<TMenuItem> FItems;
    QPointer<QMenu> FHandle;
    TComponent* FPopupComponent = nullptr;
};

// The tables of the classes in this file.
LABELPACK_EXPORT void RegisterMenuClasses();

}  // namespace lp
