// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The demo's main window: seven pages, one per label, each with a "Demo" box
// showing the label and a "Params" box whose controls change it.
#pragma once

#include "BeveLabel.h"
#include "DateTimeLabel.h"
#include "FileNameLabel.h"
#include "Forms.h"
#include "GradientLabel.h"
#include "Label3D.h"
#include "LedLabel.h"
#include "LinkLabel.h"
#include "StockControls.h"
#include "SysInfoLabel.h"
#include "VersionLabel.h"

namespace lp {

class TForm1 : public TForm {
    LP_CLASS_NAME(TForm1)
public:
    // Static, so RegisterDemoClasses can register the form before one exists.
    static const TClassInfo& ClassInfo();
    // Reads the window from its form description and runs FormCreate.
    explicit TForm1(TComponent* AOwner);

    TPageControl* PageControl1 = nullptr;
    TButton* Button1 = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;

    // Bevel label page
    TBevelLabel* BevelLabel1 = nullptr;
    // The numbers do not tell what a group sets: RadioGroup1 sets the 3D style, RadioGroup2 the
    // alignment and RadioGroup3 the bevel style.
    TRadioGroup* RadioGroup1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TRadioGroup* RadioGroup3 = nullptr;
    // No handler reads this box: the spacing comes from the NewValue given to UpDown1Changing.
    // Edit4 and UpDown2 on the gradient page work the same way for the shadow offset.
    TEdit* Edit1 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TColorGrid* ColorGrid2 = nullptr;
    TEdit* Edit7 = nullptr;

    // 3D label page
    TLabel3D* Label3D1 = nullptr;
    TRadioGroup* RadioGroup4 = nullptr;
    TCheckBox* CheckBox2 = nullptr;
    TColorGrid* ColorGrid1 = nullptr;
    TEdit* Edit8 = nullptr;

    // Link label page
    TLinkLabel* LinkLabel1 = nullptr;
    TCheckBox* CheckBox3 = nullptr;
    TColorGrid* ColorGrid3 = nullptr;
    // Edit2 supplies the link's caption and Edit3 its command; both are taken over by the Exit
    // handlers, not at each change.
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TRadioGroup* RadioGroup5 = nullptr;
    TComboBox* ComboBox1 = nullptr;

    // Gradient label page
    TGradientLabel* GradientLabel1 = nullptr;
    TColorGrid* ColorGrid4 = nullptr;
    TColorGrid* ColorGrid5 = nullptr;
    TCheckBox* CheckBox4 = nullptr;
    TEdit* Edit4 = nullptr;
    TUpDown* UpDown2 = nullptr;
    TColorGrid* ColorGrid6 = nullptr;
    TRadioGroup* RadioGroup6 = nullptr;
    TEdit* Edit9 = nullptr;

    // File name, date-time and LED page
    TFileNameLabel* FileNameLabel1 = nullptr;
    TDateTimeLabel* DateTimeLabel1 = nullptr;
    TLedLabel* LedLabel1 = nullptr;
    TEdit* Edit6 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TCheckBox* CheckBox5 = nullptr;
    // Accepts typed digits and backspace, and its text is converted to the LED label's value.
    TEdit* Edit5 = nullptr;

    // Version label page
    TVersionLabel* VersionLabel1 = nullptr;
    TCheckBox* CheckBox7 = nullptr;
    TRadioGroup* RadioGroup8 = nullptr;

    // System information page
    TSysInfoLabel* SysInfoLabel1 = nullptr;
    TCheckBox* CheckBox6 = nullptr;
    TRadioGroup* RadioGroup7 = nullptr;

    // Needs the labels and up-downs bound, so it must not run before BindComponents.
    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);

    void RadioGroup3Click(TObject* Sender);
    void RadioGroup2Click(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    // AllowChange is part of the event's signature; the two Changing handlers leave it untouched.
    void UpDown1Changing(TObject* Sender, bool& AllowChange, int NewValue);
    void CheckBox1Click(TObject* Sender);
    void ColorGrid2Click(TObject* Sender);
    void Edit7Change(TObject* Sender);

    void RadioGroup4Click(TObject* Sender);
    void ColorGrid1Click(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void Edit8Change(TObject* Sender);

    void CheckBox3Click(TObject* Sender);
    void ColorGrid3Click(TObject* Sender);
    void Edit2Exit(TObject* Sender);
    void Edit3Exit(TObject* Sender);
    void RadioGroup5Click(TObject* Sender);
    void ComboBox1Change(TObject* Sender);

    void ColorGrid4Click(TObject* Sender);
    void ColorGrid5Click(TObject* Sender);
    void CheckBox4Click(TObject* Sender);
    void UpDown2Changing(TObject* Sender, bool& AllowChange, int NewValue);
    void ColorGrid6Click(TObject* Sender);
    void RadioGroup6Click(TObject* Sender);
    void Edit9Change(TObject* Sender);

    // Key is a reference so that a handler can replace it. Edit5KeyPress drops a key by setting it
    // to 0, whereas this one leaves through Abort() and does not touch Key.
    void Edit6KeyPress(TObject* Sender, QChar& Key);
    void SpeedButton1Click(TObject* Sender);
    void CheckBox5Click(TObject* Sender);
    void Edit5KeyPress(TObject* Sender, QChar& Key);
    void Edit5Change(TObject* Sender);

    void CheckBox7Click(TObject* Sender);
    void RadioGroup8Click(TObject* Sender);

    void CheckBox6Click(TObject* Sender);
    void RadioGroup7Click(TObject* Sender);

protected:
    // Has one Bind line for each component pointer above; keep the two lists in step.
    void BindComponents() override;

private:
    // Keys for what only the mouse reaches otherwise.
    void AddKeyRoutes();
};

// Every class the window's description names, registered once.
void RegisterDemoClasses();

}  // namespace lp
