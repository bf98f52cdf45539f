/*
 * Tells which app is running by looking its package identifier up in one table of builds, and
 * derives store identifiers, product prefixes and the support address from that. The lookup runs
 * once, when cfg() is first called, and fixes the machine and the edition for the process. Later
 * questions go back to the same table, either by package or by machine and edition. The developer
 * identifier and the support address come from BuildSettings, which therefore has to be loaded
 * before they are asked for.
 */
#include "app/AppConfig.h"

#include <string_view>

#include "app/BuildSettings.h"
#include "core/Helper.h"
#include "core/UserStoreManager.h"
#include "platform/Application.h"

namespace {

// Answered for kGameplayUndefined, so that a caller gets a well-formed identifier that matches no
// row below.
constexpr const char* kPlaceholderPackage = "com.tarvol.undefined";

struct Build {
    std::string_view package;
    kGameplayId id;
    bool isPaid;
    std::string_view productPrefix = {}; // only where the products are not named after the package
};

constexpr bool kPaid = true;
constexpr bool kFree = false;

// Both lookups take the first match, so a package, and a pair of machine and edition, may appear
// only once. A row without a prefix sells its products under the package name itself.
constexpr Build kBuilds[] = {
    {AppConfig::kFreeClubPackage, kGameplayOrvelle, kFree, "com.tarvol.club."},
    {"com.tarvol.orvelle.pro", kGameplayOrvelle, kPaid, "com.tarvol.club.pro."},
    {"com.tarvol.sovrella", kGameplaySovrella, kFree, "com.tarvol.slots.sovrella."},
    {"com.tarvol.quenvath", kGameplayQuenvath, kFree, "com.tarvol.slots.quenvath."},
    {"com.tarvol.quenvath.pro", kGameplayQuenvath, kPaid, "com.tarvol.slots.quenvath.pro."},
    {"com.tarvol.drovask", kGameplayDrovask, kFree, "com.tarvol.slots.drovask."},
    {"com.tarvol.drovask.pro", kGameplayDrovask, kPaid, "com.tarvol.slots.drovask.pro."},
    {"com.tarvol.pellimar", kGameplayPellimar, kFree},
    {"com.tarvol.zindelo", kGameplayZindelo, kFree, "com.tarvol.slots.zindelo."},
    {"com.tarvol.zindelo.pro", kGameplayZindelo, kPaid, "com.tarvol.slots.zindelo.pro."},
    {"com.tarvol.tarquell", kGameplayTarquell, kFree, "com.tarvol.slots.tarquell."},
    {"com.tarvol.tarquell.pro", kGameplayTarquell, kPaid, "com.tarvol.slots.tarquell.pro."},
    {"com.tarvol.hollibrin", kGameplayHollibrin, kFree, "com.tarvol.slots.hollibrin."},
    {"com.tarvol.hollibrin.pro", kGameplayHollibrin, kPaid, "com.tarvol.slots.hollibrin.pro."},
    {"com.tarvol.gravotte", kGameplayGravotte, kFree, "com.tarvol.slots.gravotte."},
    {"com.tarvol.gravotte.pro", kGameplayGravotte, kPaid, "com.tarvol.slots.gravotte.pro."},
    {"com.tarvol.velmaro", kGameplayVelmaro, kFree, "com.tarvol.slots.velmaro."},
    {"com.tarvol.velmaro.pro", kGameplayVelmaro, kPaid, "com.tarvol.slots.velmaro.pro."},
    {"com.tarvol.bramblo", kGameplayBramblo, kFree, "com.tarvol.slots.bramblo."},
    {"com.tarvol.bramblo.pro", kGameplayBramblo, kPaid, "com.tarvol.slots.bramblo.pro."},
    {"com.tarvol.nusqeth", kGameplayNusqeth, kFree, "com.tarvol.slots.nusqeth."},
    {"com.tarvol.nusqeth.pro", kGameplayNusqeth, kPaid, "com.tarvol.slots.nusqeth.pro."},
    {"com.tarvol.grevholm", kGameplayGrevholm, kFree},
    {"com.tarvol.grevholm.pro", kGameplayGrevholm, kPaid},
    {"com.tarvol.pumbrel", kGameplayPumbrel, kFree},
    {"com.tarvol.pumbrel.pro", kGameplayPumbrel, kPaid},
    {"com.tarvol.jolvenna", kGameplayJolvenna, kFree},
    {"com.tarvol.jolvenna.pro", kGameplayJolvenna, kPaid},
    {"com.tarvol.oskavir", kGameplayOskavir, kFree},
    {"com.tarvol.oskavir.pro", kGameplayOskavir, kPaid},
    {"com.tarvol.rosquin", kGameplayRosquin, kFree},
    {"com.tarvol.rosquin.pro", kGameplayRosquin, kPaid},
    {"com.tarvol.dontasco", kGameplayDontasco, kFree},
    {"com.tarvol.dontasco.pro", kGameplayDontasco, kPaid},
    {"com.tarvol.tuttavel", kGameplayTuttavel, kFree},
    {"com.tarvol.yulbrand", kGameplayYulbrand, kFree},
    {"com.tarvol.harpello", kGameplayHarpello, kFree},
    {"com.tarvol.gyrolet", kGameplayGyrolet, kFree},
    {"com.tarvol.trapezzo", kGameplayTrapezzo, kFree},
    {"com.tarvol.elwenna", kGameplayElwenna, kFree},
    {"com.tarvol.roarix", kGameplayRoarix, kFree},
    {"com.tarvol.gemmora", kGameplayGemmora, kFree},
};

const Build* findBuild(std::string_view package) {
    for (const Build& build : kBuilds) {
        if (build.package == package) return &build;
    }
    return nullptr;
}

// Null when the machine has no such edition; the caller decides whether the other edition will do.
const Build* findBuild(kGameplayId id, bool isPaid) {
    for (const Build& build : kBuilds) {
        if (build.id == id && build.isPaid == isPaid) return &build;
    }
    return nullptr;
}

} // namespace

// The constructor reads the package identifier at the first call, so the host must be able to tell
// it by then.
AppConfig& AppConfig::cfg() {
    static AppConfig instance;
    return instance;
}

void AppConfig::init() {
    package = tarvol::Application::shared().getApplicationBundleId();
    // An unknown package leaves the defaults, the free club, in place. The package member still
    // keeps the unknown name, which then shows in product prefixes and support addresses.
    if (const Build* build = findBuild(package)) {
        gameplayId = build->id;
        paid = build->isPaid;
    }
}

// For example, a paid Tuttavel has no row and yields the free "com.tarvol.tuttavel", while a paid
// Sovrella yields an empty string. Callers have to expect that empty answer.
std::string AppConfig::getMarketApplicationId(kGameplayId id, bool isPaid) const {
    if (id == kGameplayUndefined) return kPlaceholderPackage;
    const Build* build = findBuild(id, isPaid);
    // A machine's free app stands in for a paid one that does not exist; a club's does not.
    if (!build && id != kGameplaySovrella) build = findBuild(id, kFree);
    return build ? std::string(build->package) : std::string();
}

std::string AppConfig::getMarketDeveloperId() const {
    return BuildSettings::current().developerId;
}

// The result ends in a dot, ready for a product name. "com.tarvol.orvelle" gives
// "com.tarvol.club.", while "com.tarvol.pellimar", which has no prefix in its row, gives
// "com.tarvol.pellimar.". An unknown package is treated like the latter.
std::string AppConfig::getIAPDomainPrefix() const {
    const Build* build = findBuild(package);
    return build && !build->productPrefix.empty() ? std::string(build->productPrefix) : package + '.';
}

std::string AppConfig::getSupportUrl(const std::string& extra) const {
    // The query starts here, so the configured address must not carry one of its own.
    std::string url = BuildSettings::current().supportAddress + "?app=" + package;
    url += "&guid=" + UserStoreManager::manager().getGlobalUserId();
    // The extra text has no parameter of its own: it joins the user's identifier after a colon, as
    // in "guid=ID:extra", and so must be added before the next parameter.
    if (!extra.empty()) url += ':' + extra;
    url += "&platform=" + tarvol::Helper::getTargetPlatformName();
    url += "&build=" + tarvol::Helper::getRandString();
    return url;
}
