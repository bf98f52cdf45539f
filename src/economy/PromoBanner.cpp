/*
 * Points bnrCrl at a writable path before queueing the download, then looks for that file until it
 * first exists and remembers the success.
 */
#include "economy/PromoBanner.h"

#include "backend/ServerQueryManager.h"
#include "core/WritableFile.h"
#include "engine/Engine.h"
#include "engine/Files.h"

bool PromoBanner::isBannerLoaded() const {
    if (!bannerLoaded && !bnrCrl.empty()) bannerLoaded = Engine::files().exists(bnrCrl);
    return bannerLoaded;
}

void PromoBanner::loadBanner(LoadImageQueueStruct::kPriority priority) {
    bnrCrl = WritableFile::pathOf(bnrCrl);
    ServerQueryManager::manager().loadImage(bnrUrl, bnrCrl, priority);
}
