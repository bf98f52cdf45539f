/*
 * Turns the wallet and the text fields of a bonus report into `UserCurrency`, so that the two can
 * be compared and printed in tests.
 */
#include "support/Wallet.h"

#include <string>

#include "core/UserStoreManager.h"
#include "minigames/BottomBarInBonusGameNode.h"

UserCurrency shownWallet() {
    const UserStoreManager& wallet = UserStoreManager::manager();
    return {.coins = wallet.getCoinsAmount(),
            .gems = wallet.getGemsAmount(),
            .bonusPoints = wallet.getBonusPointsAmount(),
            .boosts2x = wallet.getBoostCounts(kBoostType2x),
            .boosts3x = wallet.getBoostCounts(kBoostType3x),
            .boosts5x = wallet.getBoostCounts(kBoostType5x)};
}

// Each field has to be present and start with a number, or `at` or the conversion throws. The
// multiplier is applied by the bonus game's own bottom bar, so rounding follows the game.
UserCurrency reportedBonusPrize(const Game::Fields& report) {
    const UserCurrency prize{.coins = UserMoney{std::stoll(report.at("bgcbrc"))},
                             .gems = std::stoi(report.at("bgcbrg")),
                             .bonusPoints = std::stoi(report.at("bgcbrbp")),
                             .boosts2x = std::stoi(report.at("bgcbrb2")),
                             .boosts3x = std::stoi(report.at("bgcbrb3")),
                             .boosts5x = std::stoi(report.at("bgcbrb5"))};
    return BottomBarInBonusGameNode::applyMultiplier(prize, std::stof(report.at("bgcmpu")));
}

// GoogleTest finds this by its name and prints the stamp when a comparison fails.
void PrintTo(const UserCurrency& currency, std::ostream* out) {
    *out << currency.toStringStamp();
}
