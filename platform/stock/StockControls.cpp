// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "StockControls.h"

namespace lp {

// Hands the class tables of twelve controls to RegisterClass, one call each in list order; a
// control class added to the headers is not registered here until it joins the list.
void RegisterStockControls()
{
    for (const TClassInfo* Info : {
             &TGroupBox::ClassInfo(), &TPageControl::ClassInfo(), &TTabSheet::ClassInfo(),
             &TRadioGroup::ClassInfo(), &TCheckBox::ClassInfo(), &TEdit::ClassInfo(),
             &TUpDown::ClassInfo(), &TComboBox::ClassInfo(), &TButton::ClassInfo(),
             &TSpeedButton::ClassInfo(), &TOpenDialog::ClassInfo(), &TColorGrid::ClassInfo(),
         })
        RegisterClass(*Info);
}

}  // namespace lp
