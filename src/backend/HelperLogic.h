#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class GameEventsProtocol;
class ModelLevel;

// Odds and ends that the managers and the scenes share.
class HelperLogic {
public:
    // Seconds since the Unix epoch.
    static std::int64_t tsNow();
    static double tsNowFloat();
    // So many seconds from now, or as near to that as 32 bits reach.
    static int tsAfter(int seconds);

    static bool isInArray(const std::vector<std::string>& list, const std::string& text);
    static std::string joinArray(const std::vector<std::string>& list, const std::string& separator);

    // Random upper-case hexadecimal digits; random digits and capitals.
    static std::string generateID(int length);
    static std::string generateIDextended(int length);

    static std::string urlEncode(std::string_view text);

    // The highest stake that the player can pay, or else the lowest there is.
    static void setMaxAllowBetAndLines(ModelLevel* model);
    // The second highest bet on all lines, if the player can pay it.
    static void setBetAndLinesOnGameplayLaunch(ModelLevel* model);

    // Whether an ad was shown. The server may have a gift of coins to follow it. `game` may be null.
    static bool showInterstitial(GameEventsProtocol* game, bool verbose);

    // Forget what the server has sent, and start a new handshake. The balances and the level stay.
    static void resetAllManagersDataMain();
    static void resetAllManagersDataOnLogout();
    static void resetAllManagersDataOnDisconnect();
};
