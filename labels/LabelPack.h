// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Registers every label of the pack with the form reader.
#pragma once

#include "labelpack_export.h"

namespace lp {
// Call it before reading a form that holds labels: the form reader then
// makes the labels and their settings objects by class name.
LABELPACK_EXPORT void RegisterLabelPack();
// Registers every class a stored form of the pack can name: the controls and
// fonts, popup menus, the platform label, forms, the stock controls and the
// labels. The one call a program makes before it reads a form; calling it
// again changes nothing.
LABELPACK_EXPORT void RegisterAllClasses();
}
