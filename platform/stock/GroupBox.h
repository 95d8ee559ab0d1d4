// The group boxes: a captioned frame around other controls, and the radio
// group, one with a set of options of which one is checked.
#pragma once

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

class TGroupBox : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TGroupBox)
public:
    static const TClassInfo& ClassInfo();
    explicit TGroupBox(TComponent* AOwner);

    // Leaves out the frame and the caption line.
    TRect AlignClientRect() const override;
    void TextChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
};

// --------------------------------------------------------------- radio group

// Options in Columns columns, filled column by column: with N items the first
// ceil(N / Columns) go down the first column, and so on.
class TRadioGroup : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TRadioGroup)
public:
    static const TClassInfo& ClassInfo();
    explicit TRadioGroup(TComponent* AOwner);

    TStringList& Items() { return FItems; }
    const TStringList& Items() const { return FItems; }
    int Columns() const { return FColumns; }
    // Kept within 1..16.
    void SetColumns(int Value);
    int ItemIndex() const { return FItemIndex; }
    // Checks that option without firing OnClick; an index outside the items
    // checks none and reads back as -1 (kept as given while loading, when
    // the items may come later).
    void SetItemIndex(int Value);
    QRadioButton* Buttons(int Index) const { return FButtons.at(static_cast<size_t>(Index)); }

    // One stop for Tab: the checked button, else the first; the others take
    // the focus from the mouse and the arrow keys only.
    void AppendFocusWidgets(std::vector<QWidget*>& Chain) const override;
    // The arrow keys on a button: the focus and the check go Step buttons
    // on, round from the last to the first, as a click on that button.
    void StepSelection(const QRadioButton* From, int Step);

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void TextChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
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
