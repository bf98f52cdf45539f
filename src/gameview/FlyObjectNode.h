#pragma once

#include <functional>

#include "engine/Node.h"

class Sprite;

// A coin, gem or star that flies or sparkles, drawn around its position. What it carries is delivered exactly once:
// when it arrives, or when it is removed on the way.
class FlyObjectNode : public Node {
public:
    enum class Landing { arrived, cutShort };
    using Delivery = std::function<void(Landing)>;

    void setDelivery(Delivery callback) { delivery = std::move(callback); }
    void deliver(Landing landing);

    void setOpacity(int opacity) override;

protected:
    Sprite* showPicture(const std::string& name);

private:
    void onDiscard() override { deliver(Landing::cutShort); }

    Delivery delivery;
};
