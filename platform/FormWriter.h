// Stores components as a form description's text.
#pragma once

#include "Classes.h"

namespace lp {

// Stores Root and everything it owns, leaving out values equal to their
// declared defaults.
QString WriteComponents(const TComponent& Root);

}  // namespace lp
