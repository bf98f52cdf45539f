#pragma once

#include <string>

#include "app/GameIds.h"

class ModelLevel;
struct SequenceWinParams;

// Reports screen views and events to the analytics bridge, and each generated spin to the backend's log. Nothing is
// answered, and what can't be sent is lost.
class AnalyticsManager {
public:
    static void appView(const std::string& name);
    static void appView(const std::string& name, kGameplayId gameplayId);
    static void appView(const std::string& name, kBonusGameId bonusGameId);

    static void logShareAction(const std::string& result, const std::string& tag);
    static void logFreeSpinsPanelAction(const std::string& action);
    static void logRwVideoComplete(const std::string& kind, const std::string& placement);

    // The model's record of the last spin must be complete. The opening grid is not logged.
    static void spinlogDoLog(const ModelLevel* model, const SequenceWinParams& winParams, int attempt);

private:
    static void doAppView(const std::string& name);
    static void doLogEvent(const std::string& name, const std::string& value);
};
