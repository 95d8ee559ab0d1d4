// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Stores components as a form description's text.
#pragma once

#include "labelpack_export.h"

#include "Classes.h"

namespace lp {

// A form that its text cannot hold.
LP_EXCEPTION(EWriteError, Exception)

// Stores Root and everything it owns, leaving out values equal to their
// declared defaults. A reference to a component the text cannot name (one
// without a name, or one of another form) raises EWriteError rather than
// being left out: the form would read back with another value.
LABELPACK_EXPORT QString WriteComponents(const TComponent& Root);

}  // namespace lp
