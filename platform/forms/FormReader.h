// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Builds components from a form description's text.
#pragma once

#include "labelpack_export.h"

#include "FormText.h"

namespace lp {

// Reads a form description into Root: creates every component it names
// (owned by Root, and taken as a child by the enclosing object through its
// ReadChild, so a control gets its parent), applies each stored
// property through its setter in stored order while the components are
// reading, resolves references to other components, then calls Loaded on
// Root and every new component. Any fault raises EReadError naming the line;
// the components made so far are freed again.
LABELPACK_EXPORT void ReadComponents(TComponent& Root, const QString& Text);

}  // namespace lp
