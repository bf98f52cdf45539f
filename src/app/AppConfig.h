#pragma once

#include <string>

#include "app/GameIds.h"

// Which of the maker's apps this is, told by the host's package identifier: a club with every machine or a single
// machine, paid or free. An unknown package is the free club.
class AppConfig {
public:
    static constexpr const char* kFreeClubPackage = "com.tarvol.orvelle";

    static AppConfig& cfg();

    kGameplayId gameplayId = kGameplayOrvelle;

    bool isPaidEdition() const { return paid; }
    bool isGameplayMultyslots() const { return gameplayId == kGameplayOrvelle || gameplayId == kGameplaySovrella; }
    bool isGameplaySingleslot() const { return !isGameplayMultyslots(); }

    // The store's identifier of this app or of a sibling, which is of this app's edition unless one is named.
    std::string getMarketApplicationId() const { return getMarketApplicationId(gameplayId); }
    std::string getMarketApplicationId(kGameplayId id) const { return getMarketApplicationId(id, paid); }
    std::string getMarketApplicationId(kGameplayId id, bool isPaid) const;
    std::string getAppSchemeId(kGameplayId id) const { return getMarketApplicationId(id); }

    std::string getMarketDeveloperId() const;
    std::string getIAPDomainPrefix() const;
    std::string getSupportUrl(const std::string& extra) const;

private:
    AppConfig() { init(); }
    void init();

    std::string package;
    bool paid = false;
};
