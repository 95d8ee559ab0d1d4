// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Registers every label of the pack with the form reader.
#pragma once

#include "labelpack_export.h"

namespace lp {
// Call it before reading a form that holds labels: the form reader then
// makes the labels and their settings objects by class name.
LABELPACK_EXPORT void RegisterLabelPack();
}
