/*
 * Turns a flight into a swarm of icons on the current scene, each with its own random start and
 * end inside the two rectangles. A derived helper first checks hasScene() and then calls launch(),
 * which creates the icons, sends them off and gives the delivery to the last. When an icon
 * arrives, its callbacks deliver what it carries and remove it.
 */
#include "gameview/HelperFly.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/AppMain.h"
#include "core/Helper.h"
#include "gameview/HelperFlyObjects.h"
#include "scenes/DummyScene.h"

namespace {

constexpr int kMaxIcons = 50;

Vec2 randomPointIn(const Rect& rect) {
    const float x = tarvol::Helper::getRandFloat(0, rect.size.width);
    const float y = tarvol::Helper::getRandFloat(0, rect.size.height);
    return rect.origin + Vec2{x, y};
}

void flyOneIcon_doAction(Node* icon) {
    // The cast holds because flyOneIcon(), which passes this callback, takes nothing but
    // FlyObjectNode.
    static_cast<FlyObjectNode*>(icon)->deliver(FlyObjectNode::Landing::arrived);
}

void flyOneIcon_selfDrop(Node* icon) {
    icon->remove();
}

} // namespace

HelperFly::HelperFly(std::initializer_list<int> areaIds) {
    // Registers the ids with zero rectangles; setRectForArea() ignores any id that isn't listed
    // here.
    for (const int id : areaIds) areas[id] = {};
}

void HelperFly::setRectForArea(int area, const Rect& rect) {
    if (areas.contains(area)) areas[area] = rect;
}

Rect HelperFly::getRectByArea(int area) const {
    return areas.contains(area) ? areas.at(area) : Rect{};
}

int HelperFly::oneIconEach(int amount) {
    // Clamping before taking the absolute value keeps the lowest int from overflowing: -200
    // becomes -50 and then 50, while 3 stays 3.
    return std::abs(std::clamp(amount, -kMaxIcons, kMaxIcons));
}

bool HelperFly::hasScene(const char* caller, const char* objects) const {
    if (protocol && protocol->objScene()) return true;
    AppMain::WARNING(caller, std::string("Try to ") + objects + " objects without scene object (it's NULL)");
    return false;
}

void HelperFly::launch(const Flight& flight, int count, const std::function<Ref<FlyObjectNode>()>& createIcon,
                       FlyObjectNode::Delivery delivery) {
    Ref<FlyObjectNode> last;
    for (int i = 1; i <= count; ++i) {
        const Ref<FlyObjectNode> icon = createIcon();
        // An icon that couldn't be created is skipped, so the delivery goes to the last one that
        // really flies.
        if (!icon) continue;
        flyOneIcon(flight, icon);
        last = icon;
    }
    // What the flight carries comes with its last icon, or at once when there is none to carry it.
    if (!delivery) return;
    if (last) {
        // This replaces a delivery that createIcon may have set, so the flight's own must also do
        // whatever that one did.
        last->setDelivery(std::move(delivery));
    } else {
        delivery(FlyObjectNode::Landing::cutShort);
    }
}

void HelperFly::flyOneIcon(const Flight& flight, const Ref<FlyObjectNode>& icon) {
    const Vec2 from = randomPointIn(flight.from);
    const Vec2 to = randomPointIn(flight.to);
    const float duration = flight.duration == kDefault ? defaultDuration : flight.duration;
    // Uses the scene without a check, which is why hasScene() has to come before launch().
    protocol->objScene()->add(icon, flight.z == kDefault ? defaultZ : flight.z);
    HelperFlyObjects::flyAnimateObject(icon.get(), flyOneIcon_doAction, flyOneIcon_selfDrop, from, to, duration, true);
}
