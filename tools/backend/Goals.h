#pragma once

#include "Call.h"

// Quests, achievements, collections, letters and notices are all goals: each falls due when one of the player's
// counters reaches a target, and is claimed once, or once a day when the counter is one of today's.
namespace local::goals {

// The badges of what can be claimed.
Json notificationsSection(const Call& call);

// The same, with the notices that have fallen due. Each is sent only once.
Json deliverNotifications(Call& call);

Json questsPage(Call& call);
Json achievementsPage(Call& call);
Json collectionsPage(Call& call);
Json inboxPage(Call& call);

} // namespace local::goals
