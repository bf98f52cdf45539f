#include "backend/UnansweredRequests.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "app/AppMain.h"
#include "app/Screens.h"
#include "backend/Form.h"
#include "backend/HelperLogic.h"
#include "backend/ServerQueryManager.h"
#include "backend/SyncManager.h"
#include "core/Drive.h"
#include "core/Json.h"
#include "core/KeptInRange.h"
#include "core/UserStoreManager.h"
#include "economy/GiftManager.h"
#include "slot/KeptBonusGames.h"

namespace {

using rapidjson::Value;

constexpr auto kStoreKey = "Plexora:unanswered";
constexpr auto kCounterKey = "Plexora:unanswered:sent";
constexpr auto kIdField = "bz_rqid";
constexpr std::size_t kLongestCounter = 18; // digits, so that it fits in 64 bits

// The wait after a request's first failure, which doubles with each further one.
constexpr std::int64_t kFirstRetrySeconds = 10;
constexpr std::int64_t kLongestRetrySeconds = 10 * 60;

std::string currentPlayer() {
    return UserStoreManager::manager().getGlobalUserId();
}

} // namespace

UnansweredRequests& UnansweredRequests::manager() {
    static UnansweredRequests instance;
    return instance;
}

void UnansweredRequests::resetManagerData() {
    inFlight.clear();
    retries.clear();
}

// Ids are "<time>-<counter>", and the counter grows with each.
std::string UnansweredRequests::firstUnanswered() const {
    const std::string player = currentPlayer();
    std::int64_t first = std::int64_t{tarvol::Drive::shared().getInt(kCounterKey, 0)} + 1;
    for (const Entry& entry : load()) {
        if (entry.player != player) continue;
        const std::size_t dash = entry.id.rfind('-');
        const std::string counter = dash == std::string::npos ? "" : entry.id.substr(dash + 1);
        if (counter.empty() || counter.size() > kLongestCounter ||
            counter.find_first_not_of("0123456789") != std::string::npos) {
            return "";
        }
        first = std::min<std::int64_t>(first, std::stoll(counter));
    }
    return std::to_string(first);
}

UserCurrency UnansweredRequests::grantOf(kGrant grant, const Value& reply, const UserCurrency& due) {
    switch (grant) {
        case kGrantNothing: return UserCurrency::ZERO;
        case kGrantOnStatus:
            return HelperJSON::getString(reply, "giftCollectStatus") == "success" ? due : UserCurrency::ZERO;
        case kGrantTransaction: {
            const Value& confirm = HelperJSON::getMember(reply, "transactionConfirm");
            const bool isConfirmed = HelperJSON::getString(confirm, "status") == "success";
            return isConfirmed ? HelperJSON::getCurrency(confirm, "rewards") : UserCurrency::ZERO;
        }
        case kGrantTreasury: return HelperJSON::getCurrency(reply, "treasuryCollectReward");
        case kGrantPage: {
            const Value& page = HelperJSON::getMember(reply, "msgBoxContainer");
            const bool isGoing = HelperJSON::getBool(page, "isRequireAutoDismiss");
            return isGoing ? UserCurrency::ZERO : HelperJSON::getCurrency(page, "doRewards");
        }
        case kGrantSpin: return UserCurrency::ZERO;
    }
    return UserCurrency::ZERO;
}

bool UnansweredRequests::grantsSpin(kGrant grant, const Value& reply) {
    return grant == kGrantSpin && HelperJSON::getString(reply, "giftCollectStatus") == "success";
}

void UnansweredRequests::send(const std::string& action, const std::string& params, kGrant grant,
                              const UserCurrency& due, Answer onAnswer) {
    const Entry entry{
        .id = newId(), .action = action, .params = params, .grant = grant, .due = due, .player = currentPlayer()};
    std::vector<Entry> entries = load();
    entries.push_back(entry);
    store(entries);
    tarvol::Drive::shared().saveLowLevelDataNow();
    post(entry, std::move(onAnswer));
}

// A repeat's answer holds the sections as they were when the backend first gave it, and may come after fresher ones,
// those of the handshake for one. So once the repeats have all been answered, a state sync brings them up to date.
void UnansweredRequests::resend() {
    repeat(false);
}

void UnansweredRequests::resendDue() {
    repeat(true);
}

// A player who is back has waited long enough.
void UnansweredRequests::repeat(bool isDueOnly) {
    if (!ServerQueryManager::manager().isInitComplete()) return;
    const std::string player = currentPlayer();
    if (std::exchange(lastPlayer, player) != player) retries.clear();
    const std::int64_t now = HelperLogic::tsNow();
    std::vector<Entry> entries = load();
    std::erase_if(entries, [&](const Entry& entry) {
        const auto retry = retries.find(entry.id);
        const bool isWaiting = isDueOnly && retry != retries.end() && retry->second.dueAt > now;
        return entry.player != player || inFlight.contains(entry.id) || isWaiting;
    });

    struct Round {
        std::size_t waiting = 0;
        bool isAnswered = false;
    };
    const auto round = std::make_shared<Round>(Round{.waiting = entries.size()});
    for (const Entry& entry : entries) {
        post(entry, [entry, round](bool success, const Value& reply) {
            const UserCurrency granted = success ? grantOf(entry.grant, reply, entry.due) : UserCurrency::ZERO;
            if (!granted.isEmpty()) Screens::current().runSceneReward(granted);
            if (success && grantsSpin(entry.grant, reply)) {
                Screens::current().runSceneDailySpin(KeptBonusGames::manager().keepDailySpin());
            }
            round->isAnswered |= success;
            if (--round->waiting == 0 && round->isAnswered) SyncManager::manager().syncStatesNow();
        });
    }
}

void UnansweredRequests::post(const Entry& entry, Answer onAnswer) {
    inFlight.insert(entry.id);
    // The request goes from the journal in memory, its grant is credited, and then both are saved at once.
    const auto settle = [this, id = entry.id, onAnswer](bool success, const Value& reply) {
        inFlight.erase(id);
        const bool isAnswer = success && forget(id);
        if (!success) noteFailure(id);
        onAnswer(isAnswer, reply);
        if (isAnswer) tarvol::Drive::shared().saveLowLevelDataNow();
    };
    const auto release = [settle] { settle(false, Value()); };
    // A refusal for good is an answer too, and nothing was granted.
    const auto refused = [this, id = entry.id, onAnswer] {
        inFlight.erase(id);
        forget(id);
        onAnswer(false, Value());
        tarvol::Drive::shared().saveLowLevelDataNow();
    };
    const auto isAwaited = [this, id = entry.id] { return this->isAwaited(id); };
    const std::string params = Form().append(entry.params).add(kIdField, entry.id).text();
    ServerQueryManager::manager().sendApiBase(entry.action, params, settle, release, refused, isAwaited);
}

void UnansweredRequests::noteFailure(const std::string& id) {
    if (!isAwaited(id)) return retries.erase(id), void();
    Retry& retry = retries[id];
    const std::int64_t wait = kFirstRetrySeconds << std::min(retry.failures++, 16);
    retry.dueAt = HelperLogic::tsNow() + std::min(wait, kLongestRetrySeconds);
}

// Unique to this install: its counter is stored, and the clock tells a reinstalled game's ids from the old ones, and
// the ids of a counter that has started again.
std::string UnansweredRequests::newId() {
    tarvol::Drive& drive = tarvol::Drive::shared();
    const int stored = drive.getInt(kCounterKey, 0);
    const int sent = stored >= 0 && stored < std::numeric_limits<int>::max() ? stored + 1 : 1;
    drive.setInt(kCounterKey, sent);
    return std::to_string(HelperLogic::tsNow()) + "-" + std::to_string(sent);
}

namespace {

constexpr auto kWarningTitle = "UnansweredRequests";
constexpr auto kGiftCollectAction = "a.gift.collect";
constexpr std::string_view kGiftField = "gift_collect_code=";

// The gift that a collect's fields name, or none.
std::optional<GiftManager::kGiftType> giftOf(std::string_view fields) {
    while (!fields.empty()) {
        const std::string_view field = fields.substr(0, fields.find('&'));
        fields.remove_prefix(std::min(field.size() + 1, fields.size()));
        if (!field.starts_with(kGiftField)) continue;
        int code = 0;
        const std::string_view number = field.substr(kGiftField.size());
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), code);
        if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
        return static_cast<GiftManager::kGiftType>(code);
    }
    return std::nullopt;
}

// Whether the backend has said what the gift gives: a timed gift that it has not (or no longer) offered gives nothing
// that could bound what it gave then, and the backend grants its collect only if it gave it.
bool isAmountKnown(GiftManager::kGiftType gift) {
    const GiftConfig* config = GiftManager::manager().getConfigByType(gift);
    return gift == GiftManager::kGiftDaily || (config && config->rw > 0);
}

// Each part within what the gift can give; nothing for a request that names no gift with an amount. Where that is not
// known, only what no gift gives is taken away.
UserCurrency dueInRange(const std::string& action, const std::string& params, const UserCurrency& due) {
    const std::optional<GiftManager::kGiftType> gift = action == kGiftCollectAction ? giftOf(params) : std::nullopt;
    constexpr int kAny = std::numeric_limits<int>::max();
    const UserCurrency most =
        !gift ? UserCurrency::ZERO
        : isAmountKnown(*gift)
            ? GiftManager::manager().getLargestReward(*gift)
            : UserCurrency{std::numeric_limits<std::int64_t>::max(), kAny, kAny, kAny, kAny, kAny, kAny};
    const auto part = [](const char* what, auto value, auto largest) {
        return keptInRange(kWarningTitle, std::string(what) + " due to a request", value, decltype(value){0}, largest);
    };
    return {.coins = part("coins", due.coins.value, most.coins.value),
            .gems = part("gems", due.gems, most.gems),
            .bonusPoints = part("bonus points", due.bonusPoints, most.bonusPoints),
            .boosts2x = part("2x boosts", due.boosts2x, most.boosts2x),
            .boosts3x = part("3x boosts", due.boosts3x, most.boosts3x),
            .boosts5x = part("5x boosts", due.boosts5x, most.boosts5x),
            .cx = part("free spins", due.cx, most.cx)};
}

} // namespace

// What the settings hold beyond what the game could have kept is dropped, or brought into range, with a warning, and
// the journal is kept so, so that the warning is given once. Nothing is repeated, nor granted, before the handshake:
// until then the amounts due stay as they are, and so do those of a gift whose amount the backend has not told.
std::vector<UnansweredRequests::Entry> UnansweredRequests::load() const {
    const rapidjson::Document stored = HelperJSON::parse(tarvol::Drive::shared().getString(kStoreKey, ""));
    std::vector<Entry> entries;
    if (!stored.IsArray()) return entries;
    bool isChanged = false;
    for (const Value& item : stored.GetArray()) {
        const int grant = HelperJSON::getInt(item, "grant", kGrantOnStatus);
        Entry entry{.id = HelperJSON::getString(item, "id"),
                    .action = HelperJSON::getString(item, "action"),
                    .params = HelperJSON::getString(item, "params"),
                    .grant = static_cast<kGrant>(grant),
                    .player = HelperJSON::getString(item, "player", currentPlayer())};
        if (entry.id.empty() || entry.action.empty() || grant < kGrantNothing || grant > kGrantSpin) {
            AppMain::WARNING(kWarningTitle,
                             "a kept request that the game could not have sent is dropped: " + HelperJSON::write(item));
            isChanged = true;
            continue;
        }
        const UserCurrency due = HelperJSON::getCurrency(item, "due");
        entry.due = due;
        if (entry.grant == kGrantOnStatus && ServerQueryManager::manager().isInitComplete()) {
            entry.due = dueInRange(entry.action, entry.params, due);
        }
        if (entry.grant != kGrantOnStatus) entry.due = UserCurrency::ZERO;
        if (entry.grant != kGrantOnStatus && !due.isEmpty()) {
            AppMain::WARNING(kWarningTitle,
                             "a kept request whose reply tells its grant has an amount due, which is "
                             "dropped: " +
                                 HelperJSON::write(item));
        }
        isChanged |= entry.due != due;
        entries.push_back(entry);
    }
    if (isChanged) store(entries);
    return entries;
}

// In memory: whoever changes the journal saves it with what goes with the change.
void UnansweredRequests::store(const std::vector<Entry>& entries) const {
    rapidjson::Document list(rapidjson::kArrayType);
    auto& allocator = list.GetAllocator();
    for (const Entry& entry : entries) {
        Value item(rapidjson::kObjectType);
        for (const auto& [key, text] : {std::pair{"id", &entry.id}, std::pair{"action", &entry.action},
                                        std::pair{"params", &entry.params}, std::pair{"player", &entry.player}}) {
            item.AddMember(rapidjson::StringRef(key), Value(text->data(), text->size(), allocator), allocator);
        }
        item.AddMember("grant", static_cast<int>(entry.grant), allocator);
        item.AddMember("due", HelperJSON::currencyValue(entry.due, allocator), allocator);
        list.PushBack(item, allocator);
    }
    tarvol::Drive::shared().setStringForItsSave(kStoreKey, HelperJSON::write(list));
}

bool UnansweredRequests::isAwaited(const std::string& id) const {
    const std::string player = currentPlayer();
    return std::ranges::any_of(load(), [&](const Entry& entry) { return entry.id == id && entry.player == player; });
}

bool UnansweredRequests::forget(const std::string& id) {
    std::vector<Entry> entries = load();
    const auto isThis = [&](const Entry& entry) { return entry.id == id; };
    if (std::ranges::none_of(entries, isThis)) return false;
    std::erase_if(entries, isThis);
    store(entries);
    return true;
}
