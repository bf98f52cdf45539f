/*
 * Turns an amount into text, grouped or short, through `HelperConvertor`.
 */
#include "core/UserMoney.h"

#include "core/HelperConvertor.h"

std::string UserMoney::toString(bool shortForm) const {
    return shortForm ? HelperConvertor::friendlyShortNumber(value) : HelperConvertor::friendlyNumber(value);
}
