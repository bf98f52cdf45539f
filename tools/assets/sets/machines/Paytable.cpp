#include "assets/sets/machines/Machine.h"

namespace art {

void addPaytable(Package&, const Machine&) {}

} // namespace art
