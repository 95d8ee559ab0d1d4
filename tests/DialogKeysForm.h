// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The smallest form with a default and a cancel button beside a plain one
// and an edit box, so that Enter and Escape show which button each presses
// from where the focus is. Every click is logged by the button's name.
#pragma once

#include "Forms.h"
#include "StdCtrls.h"

#include <string>
#include <vector>

namespace lp {

inline const char* const DialogKeysForm = R"(object KeysForm: TForm
  Left = 40
  Top = 40
  Caption = 'Dialog keys'
  ClientWidth = 300
  ClientHeight = 100
  object Edit1: TEdit
    Left = 8
    Top = 8
    TabOrder = 0
  end
  object OkButton: TButton
    Left = 8
    Top = 64
    Caption = 'OK'
    Default = True
    TabOrder = 1
    OnClick = ButtonClick
  end
  object CancelButton: TButton
    Left = 88
    Top = 64
    Cancel = True
    Caption = 'Cancel'
    TabOrder = 2
    OnClick = ButtonClick
  end
  object OtherButton: TButton
    Left = 168
    Top = 64
    Caption = 'Other'
    TabOrder = 3
    OnClick = ButtonClick
  end
end
)";

class TKeysForm : public TForm {
public:
    explicit TKeysForm(TComponent* AOwner) : TForm(AOwner)
    {
        Publish(QStringLiteral("ButtonClick"), &TKeysForm::ButtonClick);
        LoadForm(QString::fromLatin1(DialogKeysForm));
    }
    void ButtonClick(TObject* Sender) { Pressed.push_back(static_cast<TComponent*>(Sender)->Name().toStdString()); }

    template <class T>
    T* Find(const char* Name) const
    {
        return dynamic_cast<T*>(FindComponent(QString::fromLatin1(Name)));
    }

    std::vector<std::string> Pressed;
};

// Where the focus is, the key pressed, and the button that key presses
// (empty: none).
struct TDialogKeyCase {
    const char* Focus;
    const char* Key;
    const char* Pressed;
};

// The xdotool names of the keys; the offscreen tests map them to Qt keys.
inline const TDialogKeyCase DialogKeyCases[] = {
    {"Edit1", "Return", "OkButton"},
    {"Edit1", "KP_Enter", "OkButton"},
    {"Edit1", "Escape", "CancelButton"},
    {"OtherButton", "Return", "OtherButton"},  // a focused button takes Enter itself
    {"OtherButton", "KP_Enter", "OtherButton"},
    {"OtherButton", "Escape", "CancelButton"},
    {"CancelButton", "Return", "CancelButton"},
    {"OkButton", "Return", "OkButton"},
};

}  // namespace lp
