/*
 * Computes a jackpot from the clock on each call, storing nothing, and derives the lower tiers
 * from that amount.
 */
#include "slot/DealJackpotStruct.h"

#include "backend/HelperLogic.h"
#include "core/Saturate.h"

DealJackpotStruct::kType DealJackpotStruct::typeNamed(std::string_view name) {
    if (name == "royal") return kTypeRoyal;
    return name == "huge" ? kTypeHuge : kTypeStandard;
}

DealJackpotStruct::DealJackpotStruct() : createdAt(HelperLogic::tsNowFloat()) {}

std::int64_t DealJackpotStruct::getAmountForNowMax() const {
    const double age = HelperLogic::tsNowFloat() - createdAt;
    // 5'000'000 growing by 100 is 5'006'000 after a minute.
    return saturatingCast<std::int64_t>(static_cast<double>(amount) + static_cast<double>(increment) * age);
}

std::int64_t DealJackpotStruct::getAmountOfTier(kType tier) const {
    if (tier > type) return 0;
    const std::int64_t whole = getAmountForNowMax();
    if (tier == type) return whole;
    const int divisor = tier == kTypeStandard ? divisorStandard : divisorHuge;
    if (divisor > 0) return whole / divisor;
    // Only reached for a lower tier without a divisor: a royal machine's huge tier is a
    // thousandth, its standard tier a millionth.
    return whole / (type - tier == 1 ? 1000 : 1'000'000);
}
