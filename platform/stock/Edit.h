// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The edit box and the up-down that steps a number shown in one.
#pragma once

#include "labelpack_export.h"

#include "Controls.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QToolButton;

namespace lp {

class TEditWidget;

// ---------------------------------------------------------------------- edit

// Key is the character typed; the handler may replace it, or drop it by
// setting it to QChar(0) or by raising EAbort.
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;

// A one-line edit box over QLineEdit; Text is the caption.
class LABELPACK_EXPORT TEdit : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TEdit)
public:
    // Its published properties: Color, Enabled, Font, ParentFont, TabOrder,
    // Text, OnChange, OnExit, OnKeyPress.
    static const TClassInfo& ClassInfo();
    // Empty, with a QLineEdit as its widget.
    explicit TEdit(TComponent* AOwner);
    // Unhooks the widget, so nothing it still sends reaches the control.
    ~TEdit() override;

    //@{
    // Fires on every change of the text, also one made from code.
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }
    //@}
    //@{
    // Every key that makes a character, Backspace (8) and Ctrl+letter (1..26)
    // included, before the edit sees it.
    const TKeyPressEvent& OnKeyPress() const { return FOnKeyPress; }
    void SetOnKeyPress(TKeyPressEvent Handler) { FOnKeyPress = std::move(Handler); }
    //@}
    //@{
    // The keyboard focus went to another control of the program.
    const TNotifyEvent& OnExit() const { return FOnExit; }
    void SetOnExit(TNotifyEvent Handler) { FOnExit = std::move(Handler); }
    //@}

    // Shows the new text in the field.
    void TextChanged() override;
    // The field is painted in Color.
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }

    const TWinControl* LabelledControl() const override { return this; }

private:
    friend class TEditWidget;
    // The key the edit should handle instead of Key, or nullopt to drop it.
    std::optional<QChar> KeyPress(QChar Key);
    void Exit();

    TNotifyEvent FOnChange;
    TKeyPressEvent FOnKeyPress;
    TNotifyEvent FOnExit;
    TEditWidget* FEdit = nullptr;
    QObject FReceiver;
};

// ------------------------------------------------------------------- up-down

// AllowChange starts true; false drops the step to NewValue.
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange, int NewValue)>;

// Two arrow buttons that step Position by Increment within Min..Max. An
// associated edit shows Position and steps with its Up and Down keys; what is
// typed into it does not change Position.
class LABELPACK_EXPORT TUpDown : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TUpDown)
public:
    // Its published properties: Associate, Increment, Max, Min, Position, Wrap,
    // OnChanging, TabOrder.
    static const TClassInfo& ClassInfo();
    // Range 0..100, position 0, increment 1, no wrap.
    explicit TUpDown(TComponent* AOwner);
    // The arrow buttons go with the widget.
    ~TUpDown() override;

    //@{
    // The edit box that shows Position; not owned, and forgotten when
    // destroyed.
    TWinControl* Associate() const { return FAssociate; }
    void SetAssociate(TWinControl* Value);
    //@}
    //@{
    // The low end of the range; Position is brought into the range again.
    int16_t Min() const { return FMin; }
    void SetMin(int16_t Value);
    //@}
    //@{
    // The high end of the range; Position is brought into the range again.
    int16_t Max() const { return FMax; }
    void SetMax(int16_t Value);
    //@}
    //@{
    // Kept within Min..Max; shown by the associate; fires no OnChanging.
    int16_t Position() const { return FPosition; }
    void SetPosition(int16_t Value);
    //@}
    //@{
    // How far one step moves Position.
    int Increment() const { return FIncrement; }
    void SetIncrement(int Value) { FIncrement = Value; }
    //@}
    //@{
    // Whether a step past one end goes round to the other end; otherwise it
    // stops there.
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }
    //@}

    //@{
    // Fired before each step the arrows or keys make, with the value it would
    // give.
    const TUDChangingEvent& OnChanging() const { return FOnChanging; }
    void SetOnChanging(TUDChangingEvent Handler) { FOnChanging = std::move(Handler); }
    //@}

    // One step as the up (true) or down arrow makes it.
    void Step(bool Up);

    // Named like the edit box it steps.
    const TWinControl* LabelledControl() const override { return FAssociate ? FAssociate : this; }
    // Also places the arrow buttons.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // Forgets the associate when it goes.
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Shows the loaded Position in the associate.
    void Loaded() override;

private:
    void ArrangeButtons();
    void ShowPosition();

    TWinControl* FAssociate = nullptr;
    int16_t FMin = 0;
    int16_t FMax = 100;
    int16_t FPosition = 0;
    int FIncrement = 1;
    bool FWrap = false;
    TUDChangingEvent FOnChanging;
    QToolButton* FUpButton = nullptr;
    QToolButton* FDownButton = nullptr;
    std::unique_ptr<QObject> FKeyFilter;
    QObject FReceiver;
};

}  // namespace lp
