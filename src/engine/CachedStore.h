#pragma once

#include <map>
#include <variant>

#include "engine/Store.h"

// What every store has in common: all values are in memory, and those that changed wait there for the next flush.
class CachedStore : public Store {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;

    int getInt(const std::string& key, int fallback) const override { return get(key, fallback); }
    float getFloat(const std::string& key, float fallback) const override { return get(key, fallback); }
    std::string getString(const std::string& key, const std::string& fallback) const override {
        return get(key, fallback);
    }

    void setInt(const std::string& key, int value) override { unsaved[key] = values[key] = value; }
    void setFloat(const std::string& key, float value) override { unsaved[key] = values[key] = value; }
    void setString(const std::string& key, const std::string& value) override { unsaved[key] = values[key] = value; }

    void flush() override {
        if (!unsaved.empty() && save(unsaved)) unsaved.clear();
    }

protected:
    // Writes all of the changes or none.
    virtual bool save(const Values& changes) = 0;

    Values values;

private:
    template <class T>
    T get(const std::string& key, const T& fallback) const {
        const auto found = values.find(key);
        const T* value = found != values.end() ? std::get_if<T>(&found->second) : nullptr;
        return value ? *value : fallback;
    }

    Values unsaved;
};
