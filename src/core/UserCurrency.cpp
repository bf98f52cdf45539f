#include "core/UserCurrency.h"

std::string UserCurrency::toStringStamp() const {
    const auto part = [](const char* key, std::int64_t amount) { return key + std::to_string(amount) + ';'; };
    return part("c=", coins.value) + part("g=", gems) + part("bp=", bonusPoints) + part("b2=", boosts2x) +
           part("b3=", boosts3x) + part("b5=", boosts5x) + part("cx=", cx);
}
