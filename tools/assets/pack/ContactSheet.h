#pragma once

#include "assets/pack/Work.h"

namespace art {

// The picked pictures side by side, each over its name and size, shrunk as far as it takes to see them at one glance.
Picture contactSheet(const Package& package, const Selection& selection);

} // namespace art
