// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The smallest form with a label's accelerator: "&Name:" stands for Edit2,
// and Edit1 holds the keyboard first, so typing Alt+N shows whether the
// accelerator reaches the label before the edit box takes the letter.
#pragma once

#include "Forms.h"

namespace lp {

inline const char* const AcceleratorForm = R"(object AccelForm: TForm
  Left = 40
  Top = 40
  Caption = 'Accelerators'
  ClientWidth = 300
  ClientHeight = 100
  object NameLabel: TLabel
    Left = 8
    Top = 8
    Caption = '&Name:'
    FocusControl = Edit2
  end
  object Edit1: TEdit
    Left = 8
    Top = 24
    TabOrder = 0
  end
  object Edit2: TEdit
    Left = 8
    Top = 56
    TabOrder = 1
  end
end
)";

class TAccelForm : public TForm {
public:
    explicit TAccelForm(TComponent* AOwner) : TForm(AOwner) { LoadForm(QString::fromLatin1(AcceleratorForm)); }
};

}  // namespace lp
