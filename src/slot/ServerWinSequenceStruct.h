#pragma once

#include <map>
#include <string>

// An outcome that the backend forces on one spin, with the collection item that it may award. It has no effect until
// its pictures have been downloaded.
struct ServerWinSequenceStruct {
    // Checks the record, makes its paths absolute and queues the downloads. Answers whether it can be used.
    bool finalizeSetup();
    // Finalised, and its pictures are on disk.
    bool isReady() const;
    // How many symbols longer the column spins.
    int getReelSpinBonusLength(int column) const;

    bool isFinalized = false;
    int id = 0;
    int index = 0;        // The count of high-bet spins at which it applies.
    std::string sequence; // The grid, row by row from the bottom. A space keeps the drawn symbol.
    std::string syncAction;
    std::string msgBoxId;
    std::string shareId;
    std::string iconUrl;
    std::string iconPath;
    float iconScale = 1;
    std::string pictureUrl;
    std::string picturePath;
    std::map<int, int> reelSpinBonusLength;
};
