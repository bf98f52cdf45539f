/*
 * Shows a host dialog and keeps its callback under the id that the host answers, until the host
 * reports with that id which button was pressed. The map of open alerts links the two calls.
 */
#include "platform/NativeAlert.h"

#include <map>

#include "engine/Ref.h"
#include "platform/HostClass.h"

namespace {

constexpr HostClass kHost{"com/tarvol/NativeAlert"};
constexpr int kHostFirstButton = -2;
constexpr int kHostSecondButton = -1;

struct OpenAlert {
    int tag;
    NativeAlert::Callback callback;
};

std::map<std::string, OpenAlert> openAlerts;

// The host's -1 is the second button, while -1 in `ButtonType` is the first, so the number has to
// be mapped and can't be cast.
NativeAlert::ButtonType buttonTypeOf(int hostButton) {
    if (hostButton == kHostFirstButton) return NativeAlert::kButtonFirst;
    return hostButton == kHostSecondButton ? NativeAlert::kButtonSecond : NativeAlert::kButtonThird;
}

} // namespace

void NativeAlert::showWithCallback(const std::string& title, const std::string& message, const std::string& button1,
                                   const std::string& button2, const std::string& button3, int tag, Callback callback) {
    const auto alertId = kHost.tryAsk("showNativeAlert", {title, message, button1, button2, button3});
    // Without an id or a callback nothing is stored, and a later dismissal finds no entry and does
    // nothing.
    if (alertId && callback) openAlerts[*alertId] = {tag, std::move(callback)};
}

void NativeAlert::alertDidDismiss(const std::string& alertId, int button) {
    const Dispatch dispatch;
    // Taken out first, as the callback may show another alert that the host gives the same id.
    if (const auto entry = openAlerts.extract(alertId))
        entry.mapped().callback(entry.mapped().tag, buttonTypeOf(button));
}
