#pragma once

#include <string>

namespace tarvol {

// The operating system, as the host offers it: links, messages, other apps and the store. An empty link or id does
// nothing.
class Application {
public:
    static Application& shared();

    void openURL(const std::string& url);
    void showMessage(const std::string& message);

    void runApplicationBySchemeId(const std::string& schemeId);
    bool isAppInstalledBySchemeId(const std::string& schemeId);

    // Asked of the host once; "x" if it can't tell.
    std::string getApplicationBundleId();
    std::string getApplicationVersion();

    // An id that is already a web link is opened as it is.
    void openMarketApplicationPage(const std::string& id);
    void openMarketDeveloperPage(const std::string& id);

private:
    Application() = default;
    void openMarketPage(const std::string& page, const std::string& id);

    std::string bundleId;
    std::string version;
};

} // namespace tarvol
