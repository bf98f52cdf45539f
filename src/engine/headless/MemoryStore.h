#pragma once

#include "engine/CachedStore.h"

// A store whose disk is a map in memory.
class MemoryStore : public CachedStore {
public:
    // What a restart would find.
    Values saved;
    int flushes = 0;

private:
    bool save(const Values& changes) override {
        for (const auto& [key, value] : changes) saved[key] = value;
        ++flushes;
        return true;
    }
};
