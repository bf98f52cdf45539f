#pragma once

#include "Call.h"

// Who the player is, and who else there is: the social network's login and friends, the profile and the leaderboards.
// A login gives the player a name, and ties the account to them. A logout leaves the device to a new guest, and a login
// to an account that is tied to another player takes the device back to that player.
namespace local::social {

Json userdataSection(const Call& call);

Json login(Call& call);
Json logout(Call& call);
Json reportFriends(Call& call);
Json reportInvites(Call& call);

Json profilePage(Call& call);
Json friendsPage(Call& call);
Json settingsPage(Call& call);
Json leaderboardsPage(Call& call);

} // namespace local::social
