// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Menus.h"

#include "Controls.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace lp {

namespace {

// A menu and a menu item hold menu items only.
TMenuItem* ItemToHold(const TComponent& Parent, TComponent& Child)
{
    auto* Item = dynamic_cast<TMenuItem*>(&Child);
    if (!Item)
        throw EInvalidOperation(QStringLiteral("a %1 cannot hold a %2").arg(Parent.ClassName(), Child.ClassName()));
    return Item;
}

// How many item clicks are running. A handler may free the popup menu whose
// Qt menu is still inside the signal that ran it; the menu then goes later.
int ClicksRunning = 0;

}  // namespace

// ----------------------------------------------------------------- TMenuItem

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem()
{
    QObject::disconnect(FChosen);
    if (FParent)
        FParent->Remove(this);
    for (TMenuItem* Item : FItems)
        Item->FParent = nullptr;
}

void TMenuItem::Click()
{
    if (FOnClick)
        FOnClick(this);
}

TMenuItem* TMenuItem::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
    return FItems[static_cast<size_t>(Index)];
}

int TMenuItem::IndexOf(const TMenuItem* Item) const
{
    const auto It = std::find(FItems.begin(), FItems.end(), Item);
    return It == FItems.end() ? -1 : static_cast<int>(It - FItems.begin());
}

void TMenuItem::Add(TMenuItem* Item) { Insert(Count(), Item); }

void TMenuItem::Insert(int Index, TMenuItem* Item)
{
    if (!Item)
        return;
    if (Index < 0 || Index > Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
    // A tree, not a loop: the item may not hold its own parents, nor a
    // menu's top item, which stands for its menu.
    for (const TMenuItem* Up = this; Up; Up = Up->FParent)
        if (Up == Item)
            throw EInvalidOperation(QStringLiteral("a menu item cannot hold itself"));
    if (Item->FMenu)
        throw EInvalidOperation(QStringLiteral("a menu's top item cannot be held by another"));
    if (Item->FParent) {
        // Taken from its own list first, the index may have moved down.
        if (Item->FParent == this && IndexOf(Item) < Index)
            --Index;
        Item->FParent->Remove(Item);
    }
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParent = this;
}

void TMenuItem::Remove(TMenuItem* Item)
{
    const auto It = std::find(FItems.begin(), FItems.end(), Item);
    if (It == FItems.end())
        return;
    FItems.erase(It);
    Item->FParent = nullptr;
}

TComponent* TMenuItem::ParentComponent() const
{
    if (FParent && FParent->FMenu)
        return FParent->FMenu;
    return FParent;
}

void TMenuItem::ReadChild(TComponent& Child) { Add(ItemToHold(*this, Child)); }

std::vector<TComponent*> TMenuItem::StoredChildren(const TStoredTree&) const
{
    return {FItems.begin(), FItems.end()};
}

void TMenuItem::AppendTo(QMenu& Menu)
{
    QObject::disconnect(FChosen);
    QAction* Entry = nullptr;
    if (IsLine()) {
        Entry = Menu.addSeparator();
    } else if (!FItems.empty()) {
        QMenu* Sub = Menu.addMenu(FCaption);
        for (TMenuItem* Item : FItems)
            Item->AppendTo(*Sub);
        Entry = Sub->menuAction();
    } else {
        Entry = Menu.addAction(FCaption);
        FChosen = QObject::connect(Entry, &QAction::triggered, [this] {
            ++ClicksRunning;
            SafeCall([this] { Click(); });
            --ClicksRunning;
        });
    }
    Entry->setCheckable(FChecked);
    Entry->setChecked(FChecked);
    Entry->setEnabled(FEnabled);
    Entry->setVisible(FVisible);
}

// ---------------------------------------------------------------- TPopupMenu

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), FItems(std::make_unique<TMenuItem>(nullptr))
{
    FItems->FMenu = this;
}

TPopupMenu::~TPopupMenu()
{
    SetPopupComponent(nullptr);
    if (!FHandle)
        return;
    FHandle->hide();
    if (ClicksRunning > 0)
        FHandle->deleteLater();
    else
        delete FHandle.data();
}

void TPopupMenu::Popup(int X, int Y)
{
    // The menu shown before may be the one whose entry runs this call.
    if (FHandle) {
        FHandle->hide();
        FHandle->deleteLater();
    }
    // A window of its own, without a parent widget: the menu goes with this
    // component, not with a widget that happens to show it.
    FHandle = new QMenu;
    for (TMenuItem* Item : FItems->FItems)
        Item->AppendTo(*FHandle);
    FHandle->popup(QPoint(X, Y));
}

QMenu* TPopupMenu::Handle() const { return FHandle.data(); }

void TPopupMenu::SetPopupComponent(TComponent* Value)
{
    if (Value == FPopupComponent)
        return;
    if (FPopupComponent)
        FPopupComponent->RemoveFreeNotification(this);
    FPopupComponent = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TPopupMenu::ReadChild(TComponent& Child) { FItems->Add(ItemToHold(*this, Child)); }

std::vector<TComponent*> TPopupMenu::StoredChildren(const TStoredTree& Tree) const
{
    return FItems->StoredChildren(Tree);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FPopupComponent)
        FPopupComponent = nullptr;
}

// -------------------------------------------------------------------- tables

const TClassInfo& TMenuItem::ClassInfo()
{
    using P = Published<TMenuItem>;
    static const TClassInfo Info{
        QStringLiteral("TMenuItem"),
        nullptr,
        {
            P::Str("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption),
            P::Bool("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false),
            P::Bool("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true),
            P::Bool("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true),
            P::Event<TNotifyEvent>("OnClick", &TMenuItem::SetOnClick),
        },
        [](TComponent* Owner) -> TComponent* { return new TMenuItem(Owner); },
    };
    return Info;
}

const TClassInfo& TPopupMenu::ClassInfo()
{
    static const TClassInfo Info{
        QStringLiteral("TPopupMenu"),
        nullptr,
        {},
        [](TComponent* Owner) -> TComponent* { return new TPopupMenu(Owner); },
    };
    return Info;
}

void RegisterMenuClasses()
{
    RegisterClass(TMenuItem::ClassInfo());
    RegisterClass(TPopupMenu::ClassInfo());
}

}  // namespace lp
