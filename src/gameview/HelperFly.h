#pragma once

#include <initializer_list>
#include <map>
#include <variant>

#include "gameview/FlyObjectNode.h"

class GameEventsProtocol;

// What the five currency flights share. A swarm of icons flies between two places of a scene, each a rectangle or one
// of the helper's areas on the bars, and the wallet changes when they arrive, or at once if the scene goes first.
class HelperFly {
public:
    // For a duration or a depth: the helper's own.
    static constexpr int kDefault = -1;

    HelperFly(const HelperFly&) = delete;
    HelperFly& operator=(const HelperFly&) = delete;

    void bindBaseObjects(GameEventsProtocol* events) { protocol = events; }

    float getDefaultFlyDuration() const { return defaultDuration; }
    void setDefaultFlyDuration(float seconds) { defaultDuration = seconds; }
    int getDefaultZIndex() const { return defaultZ; }
    void setDefaultZIndex(int z) { defaultZ = z; }

    // An area that the helper doesn't have can't be set, and reads as a zero rectangle.
    void setRectForArea(int area, const Rect& rect);
    Rect getRectByArea(int area) const;

protected:
    using Landing = FlyObjectNode::Landing;

    struct Flight {
        Rect from;
        Rect to;
        float duration;
        int z;
    };

    explicit HelperFly(std::initializer_list<int> areaIds);
    ~HelperFly() = default;

    template <class Area>
    Rect rectOf(const std::variant<Rect, Area>& where) const {
        const Area* area = std::get_if<Area>(&where);
        return area ? getRectByArea(*area) : std::get<Rect>(where);
    }

    // How many icons fly for a currency that has one for each piece, gained or spent, up to a limit.
    static int oneIconEach(int amount);

    // Warns in the caller's name when there is no scene to fly on.
    bool hasScene(const char* caller, const char* objects = "FlyCoins") const;

    // Launches `count` icons, of which the last carries `delivery`.
    void launch(const Flight& flight, int count, const std::function<Ref<FlyObjectNode>()>& createIcon,
                FlyObjectNode::Delivery delivery = {});

    GameEventsProtocol* protocol = nullptr;

private:
    void flyOneIcon(const Flight& flight, const Ref<FlyObjectNode>& icon);

    std::map<int, Rect> areas;
    float defaultDuration = 2;
    int defaultZ = 0;
};
