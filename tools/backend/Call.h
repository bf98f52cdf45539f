#pragma once

#include <cstdint>
#include <string>

#include "Expander.h"
#include "Form.h"
#include "Json.h"
#include "Player.h"

namespace local {

// A request whose signature and tag have been checked, with everything that its answer is made from.
struct Call {
    std::string origin;
    std::string action;
    const Form& form;
    Player& player;
    Expander content;
    std::int64_t now;

    // What follows the action's last colon: the "gems" of "a.shop:gems".
    std::string subject() const { return action.substr(action.rfind(':') + 1); }

    // The sender's balances, under the keys of a currency.
    Json wallet() const;

    // A reply that holds a message-box page. The variables that every page has are added to the given ones.
    Json page(const std::string& name, const Json& variables = {}) const;
};

// A reply that says under this key whether a wish was granted.
Json verdict(const std::string& key, bool isGranted);

} // namespace local
