#pragma once

#include <string>

struct UserCurrency;

// The five texts of a share dialog, under the server's names for them: `ct`, `cd` and `qu` are words, `cu` and `iu`
// are addresses.
struct FacebookShareStruct {
    static FacebookShareStruct Invalid() { return {.valid = false}; }

    // Fills in the placeholders from the player's state and this win.
    void prepareShareData(const UserCurrency& win);

    bool valid = true;
    std::string ct = {};
    std::string cd = {};
    std::string cu = {};
    std::string iu = {};
    std::string qu = {};
};
