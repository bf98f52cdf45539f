#pragma once

#include <map>

#include "slot/DealJackpotStruct.h"

enum kGameplayId : int;

// The jackpots that the backend has announced, one at most for each machine.
class JackpotSimpleManager {
public:
    static JackpotSimpleManager& manager();

    void init() { resetJackpots(); }
    void resetJackpots() { jackpots.clear(); }

    void setJackpotRecord(kGameplayId id, const DealJackpotStruct& record) { jackpots.insert_or_assign(id, record); }
    bool isJackpotAllow(kGameplayId id) const { return jackpots.contains(id); }
    // A machine without a jackpot gives a record of `kTypeNone`.
    DealJackpotStruct getJackpotRecord(kGameplayId id) const;

private:
    JackpotSimpleManager() = default;

    std::map<kGameplayId, DealJackpotStruct> jackpots;
};
