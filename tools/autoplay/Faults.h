#pragma once

#include <map>
#include <optional>
#include <string>

#include "autoplay/Chance.h"
#include "engine/Http.h"

class Game;

// A bad day for the world around a game: replies are lost, late, "empty", garbled or a "disconnect", and the store,
// videos and the social network fail or take their time.
class Faults {
public:
    Faults(Game& game, std::uint32_t seed);

private:
    struct Held {
        double until;
        HttpResponse response;
    };

    std::optional<HttpResponse> respond(const HttpRequest& request);
    Held tamperWith(const HttpRequest& request);
    std::optional<std::string> spoil(const char* refusal, const char* consent, void (*succeed)(), void (*fail)());

    Game& game;
    Chance chance;
    std::map<std::string, Held> held; // by address
};
