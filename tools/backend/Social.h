#pragma once

#include "Call.h"

// Who the player is, and who else there is: the social network's login and friends, the profile and the leaderboards.
// A login only gives the player a name; the id and the progress stay those of the device.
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
