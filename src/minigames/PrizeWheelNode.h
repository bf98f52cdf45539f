#pragma once

#include <functional>

#include "engine/Node.h"

class RewardAmountNode;
class Sprite;

// The wheel of both wheel games, centred on its position: 24 sectors under a pointer at the top. A spin gathers speed
// for a random while and then runs down. Unturned, sector 0 points to the right and the others follow clockwise.
class PrizeWheelNode : public Node {
public:
    static constexpr int kSectorsCount = 24;
    static constexpr float kSectorDegrees = 360.0f / kSectorsCount;
    static constexpr Vec2 kPointerPlace{0, 392};

    // Each may be empty.
    struct SpinEvents {
        std::function<void(int sector)> onSector = {};
        Callback onCrawl = {}; // in every frame in which it has all but run down
        std::function<void(int sector)> onRest = {};
    };

    static Ref<PrizeWheelNode> create(float degrees);

    // Brings an angle into [0, 360).
    static float normalizeRotationValue(float degrees);

    Node* pointer() const;
    // An empty strip that reaches from the centre out along the middle of the sector.
    Node* addSectorHolder(int sector);
    static void addAmount(Node* holder, const Ref<RewardAmountNode>& amount, float scale, float maxWidth);

    void startSpinRotation(SpinEvents spinEvents);
    // Cuts the gathering of speed short, and runs down faster.
    void brake();
    int getSelectedRewardIndex() const;
    // Ends a spin that is under way at once, where it would have come to rest, without a sound or an event.
    int runDownUnseen();

    // A glint that turns with the wheel. Angles go clockwise from sector 0.
    void addSparkle(float degrees, float distance, float scale);
    // One step of the glints that circle a button in the hub.
    static void addHubSparkles(Node* face, int starFrame);

private:
    void doSpinRotation();
    bool changeSpeed();
    void kickPointer();

    Sprite* wheel = nullptr;
    Sprite* pointerSprite = nullptr;
    SpinEvents events;
    float speed = 1; // degrees a frame
    float friction = 1;
    int accelerationFrames = 0;
    int lastSectorIndex = 0;
};
