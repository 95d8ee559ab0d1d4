// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Enter and Escape in a real X server, typed with xdotool: the focused
// button takes Enter, else the form's default button does, and Escape
// presses its cancel button.
#include "Unit1.h"
#include "XInput.h"
#include "../DialogKeysForm.h"

#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lp;

namespace {

constexpr int StepMs = 20000;

}  // namespace

TEST(DialogKeys, EnterPressesTheFocusedButtonElseTheDefaultOneAndEscapeTheCancelOne)
{
    RegisterDemoClasses();
    TComponent Owner(nullptr);
    auto* Form = new TKeysForm(&Owner);
    Form->Show();
    ASSERT_TRUE(WaitFor([&] { return Form->Handle()->windowHandle()->isExposed() && Form->Handle()->isActiveWindow(); },
                        StepMs));
    for (const TDialogKeyCase& C : DialogKeyCases) {
        SCOPED_TRACE(std::string(C.Key) + " on " + C.Focus);
        Form->Find<TWinControl>(C.Focus)->SetFocus();
        Form->Pressed.clear();
        EXPECT_EQ(Xdo({QStringLiteral("key"), QString::fromLatin1(C.Key)}).Code, 0);
        EXPECT_TRUE(WaitFor([&] { return !Form->Pressed.empty(); }, StepMs)) << "no button pressed";
        EXPECT_EQ(Form->Pressed, std::vector<std::string>{C.Pressed});
    }
}
