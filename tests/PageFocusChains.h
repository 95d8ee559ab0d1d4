// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The focus chain of every page of the demo window as its tab orders give
// it, for the tests that walk it with Tab and Shift+Tab.
#pragma once

#include <string>
#include <vector>

namespace lp {

// The focus chain of every page as the tab orders give it: the page control,
// the page's controls parent by parent in TabOrder, "Close". Labels, the
// speed button and the up-downs take no focus; a radio group is one stop.
struct TPageChain {
    int Page;
    std::vector<std::string> Chain;
};

inline const TPageChain PageChains[] = {
    {0, {"PageControl1", "RadioGroup1", "RadioGroup2", "RadioGroup3", "Edit1", "CheckBox1", "ColorGrid2", "Edit7",
         "Button1"}},
    {1, {"PageControl1", "RadioGroup4", "CheckBox2", "ColorGrid1", "Edit8", "Button1"}},
    {2, {"PageControl1", "CheckBox3", "Edit2", "Edit3", "ColorGrid3", "RadioGroup5", "ComboBox1", "Button1"}},
    {3, {"PageControl1", "ColorGrid4", "ColorGrid5", "CheckBox4", "ColorGrid6", "Edit4", "RadioGroup6", "Edit9",
         "Button1"}},
    {4, {"PageControl1", "CheckBox5", "Edit6", "Edit5", "Button1"}},
    {5, {"PageControl1", "CheckBox7", "RadioGroup8", "Button1"}},
    {6, {"PageControl1", "CheckBox6", "RadioGroup7", "Button1"}},
};

}  // namespace lp
