// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "GroupBox.h"

#include "StockCommon.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

namespace lp {

using namespace StockDetail;

// ----------------------------------------------------------------- group box

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner, new TClassicGroupBox)
{
    // The cast holds because the base class was just given a TClassicGroupBox.
    static_cast<TClassicGroupBox*>(Handle())->SetControl(this);
    SetBounds(0, 0, 185, 105);
    SetColor(clBtnFace);
    SetParentColor(true);
    FontChanged();
}

TRect TGroupBox::AlignClientRect() const
{
    // With a line height of 13, a box of 185 x 105 leaves left 2, top 15, right 183 and bottom
    // 103.
    return Rect(2, LineHeight(Font()) + 2, Width() - 2, Height() - 2);
}

void TGroupBox::TextChanged()
{
    if (auto* Box = static_cast<TClassicGroupBox*>(Handle()))
        Box->setTitle(Caption());
}

void TGroupBox::FontChanged()
{
    TWinControl::FontChanged();
    // The caption line's height moves the client area.
    AlignControls();
}

const TClassInfo& TGroupBox::ClassInfo()
{
    static const TClassInfo Info{
        QStringLiteral("TGroupBox"),
        &TWinControl::ClassInfo(),
        {
            CP::Align(),
            CP::Caption(),
            CP::Color(clBtnFace),
            CP::Enabled(),
            CP::Font(),
            CP::ParentColor(),
            CP::ParentFont(),
            TabOrderProp(),
            CP::Visible(),
        },
        Maker<TGroupBox>(),
    };
    return Info;
}

// --------------------------------------------------------------- radio group

namespace {

// A radio group's option: the arrow keys step through the group's options,
// round, instead of moving by geometry and stopping at the ends.
class TGroupButton : public QRadioButton {
public:
    // Parent owns the button; Group is only kept to pass the arrow keys on.
    TGroupButton(const QString& Text, QWidget* Parent, TRadioGroup* Group) : QRadioButton(Text, Parent), FGroup(Group)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* Event) override
    {
        // Arrow keys on the number pad carry KeypadModifier, which must not count as a held
        // modifier. With Shift, Ctrl or Alt the key goes to QRadioButton.
        const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~Qt::KeypadModifier;
        int Step = 0;
        if (Modifiers == Qt::NoModifier) {
            switch (Event->key()) {
            case Qt::Key_Up:
            case Qt::Key_Left:
                Step = -1;
                break;
            case Qt::Key_Down:
            case Qt::Key_Right:
                Step = 1;
                break;
            default:
                break;
            }
        }
        if (Step == 0) {
            QRadioButton::keyPressEvent(Event);
            return;
        }
        FGroup->StepSelection(this, Step);
    }

private:
    TRadioGroup* FGroup;
};

}  // namespace

TRadioGroup::TRadioGroup(TComponent* AOwner) : TWinControl(AOwner, new TClassicGroupBox)
{
    static_cast<TClassicGroupBox*>(Handle())->SetControl(this);
    // A child of the frame widget, so it is deleted with it.
    FGroup = new QButtonGroup(Handle());
    // idClicked comes from the mouse, the keyboard and click(), but not from setChecked. That is
    // why SetItemIndex checks a button without firing OnClick.
    QObject::connect(FGroup, &QButtonGroup::idClicked, &FReceiver, [this](int Index) { ButtonClicked(Index); });
    FItems.SetOnChange([this](TObject*) { ItemsChanged(); });
    SetBounds(0, 0, 185, 105);
    SetColor(clBtnFace);
    SetParentColor(true);
    FontChanged();
}

void TRadioGroup::SetColumns(int Value)
{
    // At least 1, because ArrangeButtons divides by the column count; 0 becomes 1 and 40 becomes
    // 16.
    Value = std::clamp(Value, 1, 16);
    if (Value == FColumns)
        return;
    FColumns = Value;
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int Value)
{
    // With three items, 3 becomes -1.
    if (!IsLoading() && (Value < -1 || Value >= FItems.Count()))
        Value = -1;
    if (Value == FItemIndex)
        return;
    FItemIndex = Value;
    UpdateChecks();
}

void TRadioGroup::ItemsChanged()
{
    // Qt takes a deleted button out of its group, so only FButtons needs clearing, before anything
    // reads the stale pointers.
    for (QRadioButton* Button : FButtons)
        delete Button;
    FButtons.clear();
    for (int I = 0; I < FItems.Count(); ++I) {
        auto* Button = new TGroupButton(FItems.Strings(I), Handle(), this);
        // The id equals the button's place in FButtons, so the index idClicked reports can be used
        // as ItemIndex.
        FGroup->addButton(Button, I);
        // Under a shown group the new button needs showing; under one not
        // yet shown it shows with the group.
        if (Button->isHidden())
            Button->setVisible(true);
        FButtons.push_back(Button);
    }
    // Cutting five items to three with index 4 checks none, without firing OnClick. An index still
    // in range stays, even if another text now stands there.
    if (!IsLoading() && FItemIndex >= FItems.Count())
        FItemIndex = -1;
    ArrangeButtons();
    // The new buttons start unchecked, so the kept index has to be applied again.
    UpdateChecks();
}

void TRadioGroup::ArrangeButtons()
{
    const int Count = static_cast<int>(FButtons.size());
    // Also keeps Rows below from being 0, by which the height is divided.
    if (Count == 0)
        return;
    // Rounds up: 7 buttons in 3 columns give (7 + 2) / 3 = 3 rows, so the columns hold 3, 3 and 1.
    const int Rows = (Count + FColumns - 1) / FColumns;
    const TRect Area = Rect(8, LineHeight(Font()) + 2, Width() - 8, Height() - 4);
    // The remainder stays unused at the right: a width of 185 leaves 169, which makes three
    // columns of 56 and one spare pixel.
    const int ColumnWidth = std::max(0, Area.Width() / FColumns);
    const int RowHeight = std::max(0, Area.Height() / Rows);
    // I / Rows is the column and I % Rows the row: with 3 rows, button 4 goes to column 1, row 1,
    // both counted from 0.
    for (int I = 0; I < Count; ++I)
        FButtons[static_cast<size_t>(I)]->setGeometry(Area.Left + I / Rows * ColumnWidth,
                                                      Area.Top + I % Rows * RowHeight, ColumnWidth, RowHeight);
}

void TRadioGroup::UpdateChecks()
{
    UpdateTabStop();
    // The index can lie outside the buttons while loading, when SetItemIndex takes any value; then
    // none is checked.
    if (FItemIndex >= 0 && FItemIndex < static_cast<int>(FButtons.size())) {
        FButtons[static_cast<size_t>(FItemIndex)]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; none checked needs it off.
    FGroup->setExclusive(false);
    for (QRadioButton* Button : FButtons)
        Button->setChecked(false);
    FGroup->setExclusive(true);
}

void TRadioGroup::UpdateTabStop()
{
    const int Count = static_cast<int>(FButtons.size());
    // With nothing checked the first button takes the Tab stop, so the group can still be reached
    // from the keyboard.
    const int Stop = FItemIndex >= 0 && FItemIndex < Count ? FItemIndex : 0;
    for (int I = 0; I < Count; ++I)
        FButtons[static_cast<size_t>(I)]->setFocusPolicy(I == Stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::AppendFocusWidgets(std::vector<QWidget*>& Chain) const
{
    // Adds the buttons in item order, whatever their focus policy; UpdateTabStop's policies decide
    // which one Tab stops at.
    Chain.insert(Chain.end(), FButtons.begin(), FButtons.end());
}

void TRadioGroup::StepSelection(const QRadioButton* From, int Step)
{
    const auto It = std::find(FButtons.begin(), FButtons.end(), From);
    const int Count = static_cast<int>(FButtons.size());
    if (It == FButtons.end() || Count == 0)
        return;
    const int Index = static_cast<int>(It - FButtons.begin());
    // The remainder of a negative number is negative in C++, hence the added Count: from button 0
    // of 4 with Step -1, (-1 + 4) % 4 gives 3.
    QRadioButton* Next = FButtons[static_cast<size_t>(((Index + Step) % Count + Count) % Count)];
    Next->setFocus(Qt::TabFocusReason);
    // As the mouse does: checks the button and runs OnClick through it.
    Next->click();
}

void TRadioGroup::ButtonClicked(int Index)
{
    // Clicking the checked button again still sends idClicked, but changes nothing and fires no
    // OnClick.
    if (Index == FItemIndex)
        return;
    // Stored before Click, so a handler reads the new index. Qt has already moved the check, so
    // only the Tab stop is left to update.
    FItemIndex = Index;
    UpdateTabStop();
    lp::SafeCall([this] { Click(); });
}

void TRadioGroup::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Goes first, as ArrangeButtons reads the new Width and Height.
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    ArrangeButtons();
}

void TRadioGroup::TextChanged()
{
    if (auto* Box = static_cast<TClassicGroupBox*>(Handle()))
        Box->setTitle(Caption());
}

void TRadioGroup::FontChanged()
{
    TWinControl::FontChanged();
    // The options start below the caption line, whose height follows the font.
    ArrangeButtons();
}

void TRadioGroup::Loaded()
{
    TWinControl::Loaded();
    // Makes up for the range test SetItemIndex skips while loading: 5 with three items becomes -1
    // here.
    if (FItemIndex < -1 || FItemIndex >= FItems.Count())
        FItemIndex = -1;
    UpdateChecks();
}

const TClassInfo& TRadioGroup::ClassInfo()
{
    using P = Published<TRadioGroup>;
    // Items has a getter only: the list is changed in place, and its change callback builds the
    // buttons again.
    static const TClassInfo Info{
        QStringLiteral("TRadioGroup"),
        &TWinControl::ClassInfo(),
        {
            CP::Align(),
            CP::Caption(),
            P::Int<int>("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns, 1),
            CP::Enabled(),
            CP::Font(),
            P::Int<int>("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex, -1),
            P::Strings("Items", &TRadioGroup::Items),
            CP::ParentFont(),
            TabOrderProp(),
            CP::OnClick(),
        },
        Maker<TRadioGroup>(),
    };
    return Info;
}

}  // namespace lp
