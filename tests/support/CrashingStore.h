#pragma once

#include <csignal>
#include <functional>
#include <memory>
#include <string>

#include "engine/drivers/SqliteStore.h"

// The settings in an SQLite file, in a process that dies of SIGKILL just before or just after the save numbered `at`,
// as a process does that the system ends without warning. Only a flush that has something to write is a save, and the
// count starts at `startCounting`. `onSave` hears each save as it begins, with its number.
class CrashingStore : public Store {
public:
    enum When : int { kBefore, kAfter };

    explicit CrashingStore(std::string path) : file(std::move(path)) {}

    void startCounting() { saves = 0, isCounting = true; }
    void dieAt(int save, When when) { dyingAt = save, dyingWhen = when; }
    int savesCounted() const { return saves; }
    std::function<void(int save)> onSave;

    int getInt(const std::string& key, int fallback) const override { return file.getInt(key, fallback); }
    float getFloat(const std::string& key, float fallback) const override { return file.getFloat(key, fallback); }
    std::string getString(const std::string& key, const std::string& fallback) const override {
        return file.getString(key, fallback);
    }

    void setInt(const std::string& key, int value) override { file.setInt(key, value), isPending = true; }
    void setFloat(const std::string& key, float value) override { file.setFloat(key, value), isPending = true; }
    void setString(const std::string& key, const std::string& value) override {
        file.setString(key, value), isPending = true;
    }

    void flush() override {
        if (!std::exchange(isPending, false) || !isCounting) return file.flush();
        ++saves;
        if (onSave) onSave(saves);
        if (saves == dyingAt && dyingWhen == kBefore) std::raise(SIGKILL);
        file.flush();
        if (saves == dyingAt && dyingWhen == kAfter) std::raise(SIGKILL);
    }

private:
    SqliteStore file;
    bool isPending = false;
    bool isCounting = false;
    int saves = 0;
    int dyingAt = 0;
    When dyingWhen = kBefore;
};
