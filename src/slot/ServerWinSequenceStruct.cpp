/*
 * Turns a record from the backend into one that a spin can use: setup checks it and queues its
 * pictures, and it counts as ready once they are on disk.
 */
#include "slot/ServerWinSequenceStruct.h"

#include "backend/ServerQueryManager.h"
#include "core/WritableFile.h"
#include "engine/Engine.h"
#include "engine/Files.h"

bool ServerWinSequenceStruct::finalizeSetup() {
    const std::string iconFile = WritableFile::pathOf(iconPath);
    const std::string pictureFile = WritableFile::pathOf(picturePath);
    // The picture is optional, but one that is named and gets no path refuses the whole record.
    const bool isPictureRefused = !picturePath.empty() && pictureFile.empty();
    isFinalized = id > 0 && index > 0 && !iconUrl.empty() && !iconFile.empty() && !isPictureRefused;
    if (!isFinalized) return false;

    // Overwritten after the checks, so a refused record keeps the paths it came with.
    iconPath = iconFile;
    picturePath = pictureFile;
    ServerQueryManager& server = ServerQueryManager::manager();
    server.loadImage(iconUrl, iconPath, LoadImageQueueStruct::kPriorityHigh, 0);
    server.loadImage(pictureUrl, picturePath, LoadImageQueueStruct::kPriorityHigh, 0);
    return true;
}

bool ServerWinSequenceStruct::isReady() const {
    return isFinalized && Engine::files().exists(iconPath) &&
           (picturePath.empty() || Engine::files().exists(picturePath));
}

int ServerWinSequenceStruct::getReelSpinBonusLength(int column) const {
    // A column without an entry adds 0.
    const auto length = reelSpinBonusLength.find(column);
    return length != reelSpinBonusLength.end() && isReady() ? length->second : 0;
}
