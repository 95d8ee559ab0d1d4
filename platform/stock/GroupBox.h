// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The group boxes: a captioned frame around other controls, and the radio
// group, one with a set of options of which one is checked.
#pragma once

#include "labelpack_export.h"

#include "Controls.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace lp {

// ----------------------------------------------------------------- group box

// A captioned frame around other controls, drawn the classic way.
class LABELPACK_EXPORT TGroupBox : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TGroupBox)
public:
    // Its published properties: Align, Caption, Color, Enabled, Font,
    // ParentColor, ParentFont, Visible, TabOrder.
    static const TClassInfo& ClassInfo();
    // 185 x 105 in clBtnFace, without a caption.
    explicit TGroupBox(TComponent* AOwner);

    // Leaves out the frame and the caption line.
    TRect AlignClientRect() const override;
    // Shows the new caption in the frame.
    void TextChanged() override;
    // Also aligns the children again: the caption line's height moves the
    // client area.
    void FontChanged() override;
    // The face is painted in Color.
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Window; }
};

// --------------------------------------------------------------- radio group

// Options in Columns columns, filled column by column: with N items the first
// ceil(N / Columns) go down the first column, and so on.
class LABELPACK_EXPORT TRadioGroup : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TRadioGroup)
public:
    // Its published properties: Align, Caption, Columns, Enabled, Font,
    // ItemIndex, Items, ParentFont, OnClick, TabOrder.
    static const TClassInfo& ClassInfo();
    // No items, one column, none checked.
    explicit TRadioGroup(TComponent* AOwner);

    // One option per line; a change makes the buttons again.
    TStringList& Items() { return FItems; }
    // The options, read only.
    const TStringList& Items() const { return FItems; }
    //@{
    int Columns() const { return FColumns; }
    // Kept within 1..16.
    void SetColumns(int Value);
    //@}
    //@{
    int ItemIndex() const { return FItemIndex; }
    // Checks that option without firing OnClick; an index outside the items
    // checks none and reads back as -1 (kept as given while loading, when
    // the items may come later).
    void SetItemIndex(int Value);
    //@}
    // The radio button of option Index; out of range throws std::out_of_range.
    QRadioButton* Buttons(int Index) const { return FButtons.at(static_cast<size_t>(Index)); }

    // One stop for Tab: the checked button, else the first; the others take
    // the focus from the mouse and the arrow keys only.
    void AppendFocusWidgets(std::vector<QWidget*>& Chain) const override;
    // The arrow keys on a button: the focus and the check go Step buttons
    // on, round from the last to the first, as a click on that button.
    void StepSelection(const QRadioButton* From, int Step);

    // Also arranges the buttons in the new size.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // Shows the new caption in the frame.
    void TextChanged() override;
    // Shows the caption and options in the new font.
    void FontChanged() override;
    // The face is painted in Color.
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Window; }
    // Checks the loaded ItemIndex once the items are there; one outside them
    // becomes -1.
    void Loaded() override;

private:
    void ItemsChanged();
    void ArrangeButtons();
    void UpdateChecks();
    void UpdateTabStop();
    void ButtonClicked(int Index);

    TStringList FItems;
    int FColumns = 1;
    int FItemIndex = -1;
    std::vector<QRadioButton*> FButtons;
    QButtonGroup* FGroup = nullptr;
    QObject FReceiver;
};

}  // namespace lp
