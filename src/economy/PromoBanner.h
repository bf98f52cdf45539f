#pragma once

#include <string>

#include "backend/LoadImageQueueStruct.h"

// The picture of a deal or a deal action, which is downloaded once and shown from its file.
struct PromoBanner {
    bool isBannerLoaded() const;

    std::string bnrUrl;
    std::string bnrCrl; // the server's name for the file; its path once the download is queued

protected:
    void loadBanner(LoadImageQueueStruct::kPriority priority);

private:
    mutable bool bannerLoaded = false;
};
