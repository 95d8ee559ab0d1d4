// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Edit.h"

#include "Accessibility.h"
#include "StockCommon.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <utility>

namespace lp {

using namespace StockDetail;

// ---------------------------------------------------------------------- edit

namespace {

// Implements a one-line edit box over QLineEdit, and a pair of arrow buttons that steps a number
// shown in another control. A key press is turned into a character and offered to the key-press
// handler, whose answer decides whether the line edit handles the original key, a substitute or
// nothing. Changes of the field's text come back through textChanged, which updates the control's
// text before the change handler runs. The arrow buttons and a key filter on the associate end in
// the same step routine, which works out the value, lets a handler refuse it and then stores and
// shows it.
struct CharKey {
    Qt::Key Key;
    char16_t Char;
};

// Keys that make a control character, as a desktop edit reports them.
constexpr std::array<CharKey, 4> ControlCharKeys = {{
    {Qt::Key_Backspace, 8},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Escape, 27},
}};

// The character a key makes; none for keys that make none (arrows, function
// keys, Alt combinations, text of several characters from an input method).
std::optional<QChar> KeyChar(const QKeyEvent& Event)
{
    const Qt::KeyboardModifiers Modifiers = Event.modifiers();
    const int Key = Event.key();
    if (Modifiers & Qt::AltModifier)
        return std::nullopt;
    // Tested before the table below, so Ctrl with Backspace or Return makes no character here.
    if (Modifiers & Qt::ControlModifier) {
        // Ctrl+A gives 1 and Ctrl+Z gives 26; Ctrl+C is Key_C - Key_A + 1 = 3.
        if (Key >= Qt::Key_A && Key <= Qt::Key_Z)
            return QChar(static_cast<char16_t>(Key - Qt::Key_A + 1));
        return std::nullopt;
    }
    // These keys must be looked up by key code: their text is a control character, which the
    // isPrint test below would turn away.
    for (const CharKey& C : ControlCharKeys)
        if (C.Key == Key)
            return QChar(C.Char);
    const QString Text = Event.text();
    // Size counts UTF-16 units, so a character outside the basic plane has size 2 and counts as
    // none.
    if (Text.size() == 1 && Text[0].isPrint())
        return Text[0];
    return std::nullopt;
}

}  // namespace

// Hands every character key to the control's key-press handler first, and the
// loss of the focus to its exit handler.
class TEditWidget : public TControlWidget<QLineEdit> {
public:
    // Set by TEdit's constructor and cleared by its destructor. While null, character keys go
    // straight to QLineEdit and a loss of focus is not reported.
    TEdit* Control = nullptr;

protected:
    void keyPressEvent(QKeyEvent* Event) override
    {
        // Alt with a letter is a command, never text, also where no form
        // offers it to its accelerators first.
        const Qt::KeyboardModifiers Chord = Event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
        // Alt must be the only one of the two held. Ctrl with Alt, as AltGr arrives on Windows,
        // goes on to QLineEdit, which can still type the character.
        if (Chord == Qt::AltModifier && !Event->text().isEmpty() && Event->text().at(0).isPrint()) {
            // An ignored key event goes on to the parent widget, so the command can be handled
            // further up.
            Event->ignore();
            return;
        }
        const std::optional<QChar> Typed = KeyChar(*Event);
        // Keys without a character, such as Home or the arrows, keep their normal editing effect
        // and skip the handler.
        if (!Control || !Typed) {
            QLineEdit::keyPressEvent(Event);
            return;
        }
        const std::optional<QChar> Key = Control->KeyPress(*Typed);
        if (!Key) {
            Event->accept();
            return;
        }
        // An unchanged key passes on the original event, with its own modifiers and text, rather
        // than a rebuilt one.
        if (*Key == *Typed) {
            QLineEdit::keyPressEvent(Event);
            return;
        }
        Replace(*Key);
    }

    void focusOutEvent(QFocusEvent* Event) override
    {
        // QLineEdit finishes its own focus handling before the exit handler can run.
        QLineEdit::focusOutEvent(Event);
        // A popup menu or another application taking over is no exit: the
        // focus comes back here.
        const Qt::FocusReason Reason = Event->reason();
        if (Control && Reason != Qt::PopupFocusReason && Reason != Qt::ActiveWindowFocusReason)
            Control->Exit();
    }

private:
    // Handles the key that makes Char, as if the user had typed it.
    void Replace(QChar Char)
    {
        const QString Text(Char);
        // The table goes before the Ctrl+letter range because 8, 13 and also the range 1..26
        // overlap: 8 must become Backspace, not Ctrl+H. For 13 the first match is Return, so Enter
        // is not reached.
        for (const CharKey& C : ControlCharKeys)
            if (C.Char == Char.unicode()) {
                QKeyEvent Event(QEvent::KeyPress, C.Key, Qt::NoModifier, Text);
                QLineEdit::keyPressEvent(&Event);
                return;
            }
        // Reverses KeyChar's sum: 3 becomes Key_A + 3 - 1 = Key_C with Ctrl, which QLineEdit takes
        // as copy.
        if (Char.unicode() >= 1 && Char.unicode() <= 26) {
            QKeyEvent Event(QEvent::KeyPress, Qt::Key_A + Char.unicode() - 1, Qt::ControlModifier, Text);
            QLineEdit::keyPressEvent(&Event);
            return;
        }
        // Other control characters are dropped. As with typing, insert replaces the selected text.
        if (Char.isPrint())
            insert(Text);
    }
};

// FEdit is the widget just handed to the base class, read back through Handle() with its own type,
// so the base must be built first.
TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, new TEditWidget), FEdit(static_cast<TEditWidget*>(Handle()))
{
    FEdit->Control = this;
    // FReceiver is the connection's context: once that member is destroyed, Qt drops the
    // connection and the lambda cannot run on a dead control.
    QObject::connect(FEdit, &QLineEdit::textChanged, &FReceiver, [this](const QString& Text) {
        // Stored before the handler runs, so the handler reads the new text.
        SetText(Text);
        lp::SafeCall([this] {
            if (FOnChange)
                FOnChange(this);
        });
    });
    SetBounds(0, 0, 121, 21);
    SetParentColor(false);
    ColorChanged();
    FontChanged();
}

TEdit::~TEdit()
{
    // FEdit is a plain pointer that is not reset with the widget, so Handle() tells whether it may
    // still be used.
    if (Handle())
        FEdit->Control = nullptr;
}

std::optional<QChar> TEdit::KeyPress(QChar Key)
{
    if (!FOnKeyPress)
        return Key;
    // The handler changes this function's own copy of Key by reference: 'a' set to 'A' is returned
    // as 'A'. A call that fails or leaves a null character drops the key.
    if (!TryCall([&] { FOnKeyPress(this, Key); }) || Key.isNull())
        return std::nullopt;
    return Key;
}

void TEdit::Exit()
{
    lp::SafeCall([this] {
        if (FOnExit)
            FOnExit(this);
    });
}

void TEdit::TextChanged()
{
    // Typed text is already in the field when it arrives here. Setting it again would move the
    // cursor to the end and clear the undo history.
    if (Handle() && FEdit->text() != Text())
        FEdit->setText(Text());
}

const TClassInfo& TEdit::ClassInfo()
{
    using P = Published<TEdit>;
    static const TClassInfo Info{
        QStringLiteral("TEdit"),
        &TWinControl::ClassInfo(),
        {
            CP::Color(clWindow),
            CP::Enabled(),
            CP::Font(),
            CP::ParentFont(),
            TabOrderProp(),
            TextProp(),
            P::Event<TNotifyEvent>("OnChange", &TEdit::SetOnChange),
            P::Event<TNotifyEvent>("OnExit", &TEdit::SetOnExit),
            P::Event<TKeyPressEvent>("OnKeyPress", &TEdit::SetOnKeyPress),
        },
        Maker<TEdit>(),
    };
    return Info;
}

// ------------------------------------------------------------------- up-down

namespace {

// Steps an up-down from the Up and Down keys of its associate.
class TArrowKeyFilter : public QObject {
public:
    explicit TArrowKeyFilter(std::function<void(bool Up)> Step) : FStep(std::move(Step)) {}

    // Returning true keeps the key from the associate; false lets it through. Modifiers are not
    // looked at, so Shift+Up steps too.
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() != QEvent::KeyPress)
            return false;
        // The cast is valid only after the type test above.
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        if (Key != Qt::Key_Up && Key != Qt::Key_Down)
            return false;
        lp::SafeCall([&] { FStep(Key == Qt::Key_Up); });
        // Swallowed even when the step is refused or already at the end.
        return true;
    }

private:
    std::function<void(bool Up)> FStep;
};

}  // namespace

TUpDown::TUpDown(TComponent* AOwner)
    : TWinControl(AOwner), FKeyFilter(std::make_unique<TArrowKeyFilter>([this](bool Up) { Step(Up); }))
{
    SetAccessibleRole(Handle(), QAccessible::SpinBox);
    // The buttons are children of the control's widget, which deletes them.
    FUpButton = new QToolButton(Handle());
    FUpButton->setArrowType(Qt::UpArrow);
    FUpButton->setAccessibleName(QStringLiteral("Up"));
    FDownButton = new QToolButton(Handle());
    FDownButton->setArrowType(Qt::DownArrow);
    FDownButton->setAccessibleName(QStringLiteral("Down"));
    for (QToolButton* Button : {FUpButton, FDownButton}) {
        // A click on an arrow leaves the keyboard focus where it was, for instance in the
        // associated edit.
        Button->setFocusPolicy(Qt::NoFocus);
        Button->setAutoRepeat(true);
        // A step on every press and repeat, as a held arrow keeps stepping;
        // the release adds none.
        const bool Up = Button == FUpButton;
        QObject::connect(Button, &QToolButton::pressed, &FReceiver, [this, Up] { lp::SafeCall([this, Up] { Step(Up); }); });
    }
    // Must follow the creation of the buttons, since SetBounds places them.
    SetBounds(0, 0, 15, 25);
}

// Deleting FKeyFilter also takes it off the associate's widget, as Qt drops a destroyed event
// filter.
TUpDown::~TUpDown() = default;

void TUpDown::SetAssociate(TWinControl* Value)
{
    if (Value == FAssociate || Value == this)
        return;
    // The old associate loses the filter, or its arrow keys would go on stepping this control. Its
    // text stays as it is.
    if (FAssociate) {
        FAssociate->RemoveFreeNotification(this);
        if (FAssociate->Handle())
            FAssociate->Handle()->removeEventFilter(FKeyFilter.get());
    }
    // Set before ShowPosition, which writes to FAssociate. Null just detaches.
    FAssociate = Value;
    if (!Value)
        return;
    Value->FreeNotification(this);
    if (Value->Handle())
        Value->Handle()->installEventFilter(FKeyFilter.get());
    ShowPosition();
}

void TUpDown::SetMin(int16_t Value)
{
    if (Value == FMin)
        return;
    FMin = Value;
    // Clamps the present position again: at 5, a new Min of 10 moves it to 10.
    SetPosition(FPosition);
}

void TUpDown::SetMax(int16_t Value)
{
    if (Value == FMax)
        return;
    FMax = Value;
    SetPosition(FPosition);
}

// The ends are sorted first, so Min above Max still gives a valid range: with Min 10 and Max 0, a
// Value of 12 becomes 10.
void TUpDown::SetPosition(int16_t Value)
{
    // While loading, Min and Max may still come.
    if (!IsLoading())
        Value = std::max(std::min(FMin, FMax), std::min(std::max(FMin, FMax), Value));
    // Shown even when unchanged: the associate's text may have been typed over.
    FPosition = Value;
    ShowPosition();
}

void TUpDown::Step(bool Up)
{
    const int Low = std::min(FMin, FMax);
    const int High = std::max(FMin, FMax);
    // Worked out in int, as 32767 + 1 would not fit int16_t. A negative increment turns the
    // directions round, so both ends are tested below whatever Up says.
    int NewValue = FPosition + (Up ? FIncrement : -FIncrement);
    // In 0..100 at 98 with increment 5, the sum 103 becomes 0 with wrap, the excess being dropped,
    // and 100 without. Already at 100 without wrap, it returns before OnChanging.
    if (NewValue > High) {
        if (FWrap)
            NewValue = Low;
        else if (FPosition >= High)
            return;
        else
            NewValue = High;
    } else if (NewValue < Low) {
        if (FWrap)
            NewValue = High;
        else if (FPosition <= Low)
            return;
        else
            NewValue = Low;
    }
    bool AllowChange = true;
    if (FOnChanging)
        FOnChanging(this, AllowChange, NewValue);
    // The cast loses nothing, since NewValue now lies between two int16_t ends.
    if (AllowChange)
        SetPosition(static_cast<int16_t>(NewValue));
}

void TUpDown::ShowPosition()
{
    if (FAssociate && !IsLoading())
        FAssociate->SetText(IntToStr(FPosition));
}

void TUpDown::ArrangeButtons()
{
    // An odd height gives the spare pixel to the lower button: 25 splits into 12 and 13.
    const int Half = Height() / 2;
    FUpButton->setGeometry(0, 0, std::max(0, Width()), std::max(0, Half));
    FDownButton->setGeometry(0, Half, std::max(0, Width()), std::max(0, Height() - Half));
}

void TUpDown::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    ArrangeButtons();
}

void TUpDown::Notification(TComponent* AComponent, TOperation Operation)
{
    TWinControl::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FAssociate)
        FAssociate = nullptr;
}

// A Position read during loading was stored unclamped and not shown; setting it to itself does
// both, so 150 with Max 100 becomes 100.
void TUpDown::Loaded()
{
    TWinControl::Loaded();
    // Min, Max and the associate are all known now.
    SetPosition(FPosition);
}

const TClassInfo& TUpDown::ClassInfo()
{
    using P = Published<TUpDown>;
    static const TClassInfo Info{
        QStringLiteral("TUpDown"),
        &TWinControl::ClassInfo(),
        {
            P::Component("Associate", &TUpDown::Associate, &TUpDown::SetAssociate),
            P::Int<int>("Increment", &TUpDown::Increment, &TUpDown::SetIncrement, 1),
            P::Int<int16_t>("Max", &TUpDown::Max, &TUpDown::SetMax, 100),
            P::Int<int16_t>("Min", &TUpDown::Min, &TUpDown::SetMin, 0),
            P::Int<int16_t>("Position", &TUpDown::Position, &TUpDown::SetPosition, 0),
            TabOrderProp(),
            P::Bool("Wrap", &TUpDown::Wrap, &TUpDown::SetWrap, false),
            P::Event<TUDChangingEvent>("OnChanging", &TUpDown::SetOnChanging),
        },
        Maker<TUpDown>(),
    };
    return Info;
}

}  // namespace lp
