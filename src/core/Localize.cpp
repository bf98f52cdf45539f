/*
 * Looks up a machine's title by its id, gives the device's language code, and draws loading hints.
 * Titles and hints are fixed tables of text; the language and the list of hints are each worked
 * out at the first call and kept for the rest of the process.
 */
#include "core/Localize.h"

#include <algorithm>

#include "core/Helper.h"
#include "core/UserStoreManager.h"

namespace {

struct Title {
    kGameplayId id;
    const char* text;
};

// Searched by id, not by position, so the order is free; of two entries with the same id the first
// would win.
constexpr Title kTitles[] = {
    {kGameplayQuenvath, "Quenvath Slot"},  {kGameplayDrovask, "Drovask Slot"},
    {kGameplayPellimar, "Pellimar"},       {kGameplayZindelo, "Zindelo Slot"},
    {kGameplayTarquell, "Tarquell Slot"},  {kGameplayHollibrin, "Hollibrin Slot"},
    {kGameplayGravotte, "Gravotte Slot"},  {kGameplayVelmaro, "Velmaro Slot"},
    {kGameplayBramblo, "Bramblo Slot"},    {kGameplayNusqeth, "Nusqeth Slot"},
    {kGameplayGrevholm, "Grevholm Slot"},  {kGameplayPumbrel, "Pumbrel Slot"},
    {kGameplayJolvenna, "Jolvenna Slot"},  {kGameplayOskavir, "Oskavir Slot"},
    {kGameplayRosquin, "Rosquin Slot"},    {kGameplayDontasco, "Dontasco Slot"},
    {kGameplayTuttavel, "TuttavelSlots"},  {kGameplayYulbrand, "Yulbrand Slots"},
    {kGameplayHarpello, "Harpello Slots"}, {kGameplayGyrolet, "Jackpot Gyrolet"},
    {kGameplayTrapezzo, "Trapezzo Slots"}, {kGameplayElwenna, "Elwenna Slots"},
    {kGameplayRoarix, "Jackpot Roarix"},   {kGameplayGemmora, "Gemmora"},
    {kGameplayOrvelle, "Orvelle"},         {kGameplaySovrella, "Sovrella Slots"},
};

constexpr const char* kHints[] = {
    "Bonus points allow you to play\nin bonus games anytime you want",
    "Unlock games & earn rewards when you level-up",
    "Get more experience with bigger bets",
    "Hold spin button to start auto-spin",
    "Boost increase all your wins & experience up to 5x times",
    "Apply boost on each spin and win more on all payouts",
    "Free-spins panel now allow you to get more spins",
    "Free-spins panel now allow you to change multiplier",
    "Boost spend only when you win coins",
    "Play new Slots & collect free Coins",
};

constexpr const char* kHintAboutAds = "Any purchase will disable the ads";

std::vector<const char*> listHints() {
    std::vector<const char*> hints(std::begin(kHints), std::end(kHints));
    const auto& account = UserStoreManager::manager();
    // The hint stays out only when both features are enabled; with one of them alone it is still
    // listed.
    if (!account.isFeatureEnabled_noBnrAds() || !account.isFeatureEnabled_noIntAds()) hints.push_back(kHintAboutAds);
    return hints;
}

} // namespace

std::string Localize::getAppName(kGameplayId id) {
    const auto* title = std::ranges::find(kTitles, id, &Title::id);
    // The end is no entry, so it is tested before a text is read.
    return title == std::end(kTitles) ? "" : title->text;
}

std::string Localize::getCurrentLandId() {
    static const std::string code = tarvol::Helper::getLanguageTypeCodeDefault();
    return code;
}

std::string Localize::getGameHint(kGameplayId /*id*/) {
    // Built once, so a feature enabled later in the run does not change the list. All of kHints is
    // in it, so there is always something to pick from.
    static const auto hints = listHints();
    return tarvol::Helper::pickRandom(hints);
}
