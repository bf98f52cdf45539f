#include "Action.h"

#include "Gifts.h"
#include "Goals.h"
#include "Prizes.h"
#include "Shop.h"
#include "Social.h"
#include "Tally.h"

namespace local {
namespace {

Json syncState(Call& call) {
    return call.content.expand("everySync")
        .with(gifts::section(call))
        .with(shop::dealSections(call))
        .with(shop::unlocksSection(call))
        .with(shop::treasurySection(call))
        .with(prizes::jackpotsSection(call))
        .with(prizes::winSequenceSection(call))
        .with(social::userdataSection(call))
        .with(goals::deliverNotifications(call));
}

// The game fetches two pictures a second and never moves one up its queue. Under an address of their own, these don't
// hold back the same picture when a page asks for it.
Json::Array earlyPictures(const Call& call) {
    Json::Array pictures = call.content.expand("earlyPictures").items();
    for (Json& entry : pictures) {
        const Json picture = call.content.expand("picture", Json::Object{{"name", entry}});
        entry = picture.with({{"url", picture["url"].text() + "?early"}});
    }
    return pictures;
}

Json shakeHands(Call& call) {
    const Json config =
        Json::Object{{"dmnBase", call.origin}, {"dmnLogs", call.origin}, {"signReq", true}, {"signResp", true}};
    const Json state = syncState(call);
    // The lobby shows the player's face at once, and the game would otherwise fetch it after all the banners.
    const Json avatar = Json::Object{{"url", state["userdata"]["avatarUrl"]}, {"crl", state["userdata"]["avatarCrl"]}};
    return state.with(call.content.expand("handshake"))
        .with({{"initComplete", "success"},
               {"basecfg", config},
               {"assets:h", Json::Array{avatar}},
               {"assets:l", earlyPictures(call)}});
}

constexpr Action kActions[] = {
    {Action::kHandshake, shakeHands},
    {"a.sync", syncState},

    {"a.log.spin", tally::spin},
    {"a.bonusgame.complete", tally::bonusGame},
    {"a.riskgame.complete", tally::doubleGame},
    {"a.dealAction.clicked", tally::dealActionClick},

    {"a.gifts", gifts::page},
    {"a.gift.collect", gifts::collect},

    {"a.shop:coins", shop::page},
    {"a.shop:gems", shop::page},
    {"a.shop:bpoints", shop::page},
    {"a.shop:boosts", shop::page},
    {"a.piggyBank", shop::piggyBank},
    {"a.level.unlock", shop::unlock},
    {"a.treasury.collect", shop::collectTreasury},
    {"a.transaction.confirm.shop", shop::confirmProduct},
    {"a.transaction.confirm.deal", shop::confirmDeal},
    {"a.transaction.confirm.piggy", shop::confirmPiggyBank},
    {"a.transaction.confirm.exchange", shop::confirmExchange},
    {"a.transaction.confirm.rwvideo", shop::confirmVideo},

    {"a.inbox", goals::inboxPage},
    {"a.quests", goals::questsPage},
    {"a.achievements", goals::achievementsPage},
    {"a.collections", goals::collectionsPage},

    // The game knows these two only from the win sequences and the jackpots that it is sent.
    {"a.item.found:", prizes::findItem},
    {"a.jackpot:", prizes::jackpotPage},

    {"a.facebook.login", social::login},
    {"a.facebook.logout", social::logout},
    {"a.facebook.friends", social::reportFriends},
    {"a.facebook.invites", social::reportInvites},
    {"a.profile:me", social::profilePage},
    {"a.profile:me:friends", social::friendsPage},
    {"a.profile:me:settings", social::settingsPage},
    {"a.leaderboards", social::leaderboardsPage},
};

} // namespace

const Action* Action::named(std::string_view name) {
    for (const Action& action : kActions) {
        if (action.name.ends_with(':') ? name.starts_with(action.name) : name == action.name) return &action;
    }
    return nullptr;
}

} // namespace local
