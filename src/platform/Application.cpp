/*
 * Passes requests on to the host class and keeps the bundle id and version once they are known.
 * Both kinds of store page go through one method that builds the address and hands it to
 * openURL().
 */
#include "platform/Application.h"

#include "app/BuildSettings.h"
#include "platform/HostClass.h"

namespace {

constexpr HostClass kHost{"com/tarvol/Application"};
constexpr const char* kUnknown = "x";

// An empty answer is not the last word: it is asked for again next time.
std::string askOnce(const char* method, std::string& kept) {
    if (kept.empty()) kept = kHost.tryAsk(method).value_or(kUnknown);
    return kept;
}

} // namespace

namespace tarvol {

Application& Application::shared() {
    static Application instance;
    return instance;
}

void Application::openURL(const std::string& url) {
    if (!url.empty()) kHost.tell("openURL", {url});
}

void Application::showMessage(const std::string& message) {
    kHost.tell("showMessage", {message});
}

void Application::runApplicationBySchemeId(const std::string& schemeId) {
    if (!schemeId.empty()) kHost.tell("runApplicationBySchemeId", {schemeId});
}

bool Application::isAppInstalledBySchemeId(const std::string& schemeId) {
    // An empty id counts as not installed, without a call to the host.
    return !schemeId.empty() && kHost.confirms("isAppInstalledBySchemeId", {schemeId});
}

std::string Application::getApplicationBundleId() {
    return askOnce("getApplicationBundleId", bundleId);
}

std::string Application::getApplicationVersion() {
    return askOnce("getApplicationVersion", version);
}

void Application::openMarketApplicationPage(const std::string& id) {
    openMarketPage("/store/apps/details?id=", id);
}

void Application::openMarketDeveloperPage(const std::string& id) {
    openMarketPage("/store/apps/dev?id=", id);
}

void Application::openMarketPage(const std::string& page, const std::string& id) {
    // Has to be checked here: with the store's address in front, the text would no longer be empty
    // and openURL() would let it through.
    if (id.empty()) return;
    const bool isLink = id.starts_with("http://") || id.starts_with("https://");
    openURL(isLink ? id : BuildSettings::current().storeAddress + page + id);
}

} // namespace tarvol
