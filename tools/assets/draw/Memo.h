#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace art {

// Values that are costly to make, each made once however many threads ask for it.
template <class Value>
class Memo {
public:
    const Value& get(const std::string& key, const auto& make) {
        Entry& entry = find(key);
        const std::lock_guard lock{entry.making};
        if (!entry.value) entry.value.emplace(make());
        return *entry.value;
    }

private:
    struct Entry {
        std::mutex making;
        std::optional<Value> value;
    };

    Entry& find(const std::string& key) {
        const std::lock_guard lock{finding};
        return entries[key];
    }

    std::mutex finding;
    std::map<std::string, Entry> entries;
};

} // namespace art
