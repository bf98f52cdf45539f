/*
 * Answers a do-nothing base object while nothing is installed, or after null was installed.
 */
#include "app/Screens.h"

namespace {

std::unique_ptr<Screens> installed;

} // namespace

Screens& Screens::current() {
    static Screens none;
    return installed ? *installed : none;
}

void Screens::install(std::unique_ptr<Screens> screens) {
    installed = std::move(screens);
}
