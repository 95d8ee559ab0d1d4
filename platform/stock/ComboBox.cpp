// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "ComboBox.h"

#include "Accessibility.h"
#include "StockCommon.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace lp {

using namespace StockDetail;

namespace {

// Its edit field and its drop-down list are objects of their own to a screen
// reader, and Qt names neither: both take the name the program gave the box
// (the label that stands for it). That name comes after the box is made, and
// Qt tells nobody of it, so the parts take it when the box shows or a screen
// reader first asks for them, whichever comes first.
class TComboWidget : public TControlWidget<QComboBox> {
public:
    void NameParts()
    {
        const QString Name = accessibleName();
        if (Name.isEmpty())
            return;
        if (lineEdit() && lineEdit()->accessibleName().isEmpty())
            lineEdit()->setAccessibleName(Name);
        if (view()->accessibleName().isEmpty())
            view()->setAccessibleName(Name);
    }

protected:
    bool event(QEvent* Event) override
    {
        if (Event->type() == QEvent::Show)
            NameParts();
        return TControlWidget<QComboBox>::event(Event);
    }
};

// The combo box as a screen reader reads it: named by the label that stands
// for it, its text as its value, and a press that opens the list. Qt's own
// reads the text as the name on Linux and looks for the name in QLabel
// partners this window does not have.
class TAccessibleComboBox : public QAccessibleWidget {
public:
    explicit TAccessibleComboBox(QComboBox* Box) : QAccessibleWidget(Box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text Which) const override
    {
        if (Which == QAccessible::Value)
            return Box()->currentText();
        if (Which == QAccessible::Name && Box()->accessibleName().isEmpty())
            return Box()->currentText();
        return QAccessibleWidget::text(Which);
    }
    QAccessibleInterface* child(int Index) const override
    {
        static_cast<TComboWidget*>(widget())->NameParts();
        return QAccessibleWidget::child(Index);
    }
    QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& Name) override
    {
        if (Name == showMenuAction())
            Box()->showPopup();
        else
            QAccessibleWidget::doAction(Name);
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

}  // namespace

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner, new TComboWidget)
{
    InstallAccessibleInterface<TComboWidget, TAccessibleComboBox>();
    QComboBox* Box = ComboBox();
    Box->setEditable(true);
    // The list is the program's: Enter adds nothing, typing completes nothing.
    Box->setInsertPolicy(QComboBox::NoInsert);
    Box->setCompleter(nullptr);
    QObject::connect(Box, &QComboBox::activated, &FReceiver, [this](int Index) { UserChanged(Index); });
    QObject::connect(Box->lineEdit(), &QLineEdit::textEdited, &FReceiver, [this](const QString&) { UserChanged(-1); });
    QObject::connect(Box->lineEdit(), &QLineEdit::textChanged, &FReceiver, [this](const QString& Text) { SetText(Text); });
    FItems.SetOnChange([this](TObject*) { ItemsChanged(); });
    SetBounds(0, 0, 145, 21);
    FontChanged();
}

QComboBox* TComboBox::ComboBox() const { return static_cast<QComboBox*>(Handle()); }

void TComboBox::SetItemIndex(int Value)
{
    if (Value < -1 || Value >= FItems.Count())
        Value = -1;
    if (Value == FItemIndex)
        return;
    FItemIndex = Value;
    QComboBox* Box = ComboBox();
    Box->setCurrentIndex(Value);
    Box->setEditText(Value >= 0 ? FItems.Strings(Value) : QString());
}

void TComboBox::ItemsChanged()
{
    QComboBox* Box = ComboBox();
    {
        // Refilling the list would clear the field; the text stays as it was.
        const QSignalBlocker BlockBox(Box);
        const QSignalBlocker BlockEdit(Box->lineEdit());
        Box->clear();
        Box->addItems(FItems.Lines());
        Box->setEditText(Text());
    }
    if (FItemIndex >= FItems.Count() || (FItemIndex >= 0 && FItems.Strings(FItemIndex) != Text()))
        FItemIndex = -1;
}

void TComboBox::UserChanged(int NewIndex)
{
    SetText(ComboBox()->currentText());
    FItemIndex = NewIndex;
    lp::SafeCall([this] {
        if (FOnChange)
            FOnChange(this);
    });
}

void TComboBox::TextChanged()
{
    QLineEdit* Edit = ComboBox()->lineEdit();
    // The field itself reports what the user typed or picked; anything else
    // came from code.
    if (Edit->text() == Text())
        return;
    FItemIndex = -1;
    Edit->setText(Text());
}

const TClassInfo& TComboBox::ClassInfo()
{
    using P = Published<TComboBox>;
    static const TClassInfo Info{
        QStringLiteral("TComboBox"),
        &TWinControl::ClassInfo(),
        {
            CP::Font(),
            P::Int<int>("ItemHeight", &TComboBox::ItemHeight, &TComboBox::SetItemHeight, std::nullopt),
            P::Strings("Items", &TComboBox::Items),
            CP::ParentFont(),
            TabOrderProp(),
            TextProp(),
            P::Event<TNotifyEvent>("OnChange", &TComboBox::SetOnChange),
        },
        Maker<TComboBox>(),
    };
    return Info;
}

}  // namespace lp
