// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The combo box with an editable field.
#pragma once

#include "labelpack_export.h"

#include "Controls.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;

namespace lp {

// An editable combo box. ItemIndex follows the user: picking an item selects
// it, editing the text selects none, even when the text matches an item.
class LABELPACK_EXPORT TComboBox : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TComboBox)
public:
    // Its published properties: Font, ItemHeight, Items, ParentFont, TabOrder,
    // Text, OnChange.
    static const TClassInfo& ClassInfo();
    // No items, no item selected, a QComboBox as its widget.
    explicit TComboBox(TComponent* AOwner);

    // The items the list offers; changes to them show at once.
    TStringList& Items() { return FItems; }
    // The items, read only.
    const TStringList& Items() const { return FItems; }
    //@{
    int ItemIndex() const { return FItemIndex; }
    // Shows that item's text (none for -1) without firing OnChange.
    void SetItemIndex(int Value);
    //@}
    //@{
    // Kept for the stored form; items are drawn at the style's height.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value) { FItemHeight = Value; }
    //@}

    //@{
    // Fired when the user picks an item or edits the text.
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }
    //@}

    // The Qt combo box that shows the control.
    QComboBox* ComboBox() const;

    // Text set from code selects no item and fires no OnChange.
    void TextChanged() override;

    const TWinControl* LabelledControl() const override { return this; }

private:
    void ItemsChanged();
    void UserChanged(int NewIndex);

    TStringList FItems;
    int FItemIndex = -1;
    int FItemHeight = 13;
    TNotifyEvent FOnChange;
    QObject FReceiver;
};

}  // namespace lp
