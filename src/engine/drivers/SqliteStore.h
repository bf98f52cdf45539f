#pragma once

#include <memory>
#include <string>

#include "engine/CachedStore.h"

struct sqlite3;

// The store in an SQLite file; a flush is one transaction. A file that is not a readable store is renamed to
// "<path>.unreadable" and a fresh one begun.
class SqliteStore : public CachedStore {
public:
    explicit SqliteStore(std::string path);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    int open();
    int load();
    bool setAside();
    bool save(const Values& changes) override;
    int write(const Values& changes);

    std::string path;
    std::unique_ptr<sqlite3, Close> database;
    bool mayWrite = true;
};
