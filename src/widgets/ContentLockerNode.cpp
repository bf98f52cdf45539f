/*
 * Covers what lies beneath with one dimming menu item, which the first `lock` makes and later ones
 * reuse. The loader and the message stand on the same node as the dimmer. A message takes the
 * loader's place and darkens the dimmer until its button closes it.
 */
#include "widgets/ContentLockerNode.h"

#include "widgets/Pictures.h"
#include "widgets/StdButtonNode.h"
#include "widgets/TextStyles.h"

namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kDimmerScale = 100;
constexpr int kMessageOpacity = 232;

} // namespace

ContentLockerNode* ContentLockerNode::cover(Scene* scene, int z) {
    return cover(scene, scene->center(), z);
}

ContentLockerNode* ContentLockerNode::cover(Node* parent, Vec2 position, int z) {
    return parent->add(create(), position, z);
}

void ContentLockerNode::lock(bool animated, Callback callback, int opacity) {
    // Kept for `showMessage`, which returns to it on closing: with the default, 200 goes to 232
    // and back to 200.
    dimmerOpacity = opacity;
    if (!dimmer) {
        dimmer = add(MenuItem::create(picture("box100black.png"), [this] {
            if (onClickBackground) onClickBackground();
        }));
        dimmer->setScale(kDimmerScale);
        // An empty handler still claims the key. `letBackKeyPass` works on either side of this:
        // called earlier it prevents the claim, later it gives it up.
        if (keepsBackKey) onBackKey({});
    }
    setDimmerOpacity(animated ? 0 : opacity);
    if (animated) {
        fadeDimmer(0, opacity, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void ContentLockerNode::letBackKeyPass() {
    keepsBackKey = false;
    stopListeningForBackKey();
}

void ContentLockerNode::hide(bool animated, Callback callback, float wait) {
    // Ends a fade still under way, and with it the callback at the end of that sequence. Without a
    // dimmer the new callback runs at once, whatever `wait` says.
    if (dimmer) dimmer->stopActions();
    if (dimmer && animated) {
        fadeDimmer(wait, 0, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void ContentLockerNode::showLoader(const std::string& text) {
    // While a marker is up, a second call changes nothing, not even the text.
    if (loaderMarker) return;
    loaderMarker = add(processingMarker());
    if (text == kNoText) return;
    loaderMarker->setPosition({0, 30});
    const std::string shown = text.empty() ? "PROCESSING...\nPLEASE WAIT" : text;
    loaderText = add(TrueTypeLabel::create(shown, plainText(24, {300, 100})), {0, -40});
}

void ContentLockerNode::hideLoader() {
    loaderMarker.remove();
    loaderText.remove();
}

void ContentLockerNode::showMessage(const std::string& text, const std::string& caption, Callback callback) {
    hideLoader();
    setDimmerOpacity(kMessageOpacity);

    Node* message = add(make<Node>());
    message->add(TrueTypeLabel::create(text, plainText(30, {960, 300})));
    StdButtonNode* button = message->add(StdButtonNode::create(caption), {0, -170});
    button->addCloseEvent([this, message, callback = std::move(callback)] {
        message->remove();
        setDimmerOpacity(dimmerOpacity);
        if (callback) callback();
    });
}

void ContentLockerNode::showErrorMessage(Callback callback, const std::string& text) {
    showMessage(text.empty() ? "Please check Internet connection and try again." : text, "OK", std::move(callback));
}

void ContentLockerNode::showErrorMessageAndRemoveSelf(const std::string& text) {
    showErrorMessage([this] { remove(); }, text);
}

void ContentLockerNode::setDimmerOpacity(int opacity) {
    if (!dimmer) return;
    dimmer->stopActions();
    dimmer->setOpacity(opacity);
}

void ContentLockerNode::fadeDimmer(float wait, int opacity, Callback callback) {
    // Uses `dimmer` unchecked, so callers must have made sure that it exists.
    dimmer->run(sequence(delay(wait), fadeTo(kFadeSeconds, opacity), call(std::move(callback))));
}
