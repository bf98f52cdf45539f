/*
 * Shows a picture from disk at once, or asks `ServerQueryManager` for the download and looks for
 * the file on a timer until it can be drawn. `initialize` starts this for a new node and again for
 * each reload. Size and anchor are kept as fields and applied by `drawIcon`, so they may be set
 * before or after the picture arrives.
 */
#include "widgets/RemoteImageNode.h"

#include "backend/ServerQueryManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "widgets/Pictures.h"

namespace {

constexpr const char* kCheckTimer = "CheckIsIconLoaded";
constexpr float kCheckSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

} // namespace

Ref<RemoteImageNode> RemoteImageNode::create(const std::string& url, const std::string& path, kPriority priority) {
    auto node = make<RemoteImageNode>();
    node->initialize(url, path, priority);
    return node;
}

void RemoteImageNode::initialize(const std::string& newUrl, const std::string& newPath, kPriority priority) {
    url = newUrl;
    path = newPath;
    // A file that is there but gives no sprite counts as missing too, and is queued for download.
    if (drawIcon(true)) return;
    ServerQueryManager::manager().loadImage(url, path, priority);
    every(kCheckSeconds, kCheckTimer, [this] {
        if (drawIcon(false)) cancel(kCheckTimer);
    });
}

void RemoteImageNode::reloadNewImage(const std::string& newUrl, const std::string& newPath, kPriority priority) {
    if (newUrl == url && newPath == path) return;
    // The old picture, marker and timer go first, as `initialize` may start a timer of its own.
    // The marker doesn't come back by itself: `showLoader` has to be called again.
    image.remove();
    marker.remove();
    cancel(kCheckTimer);
    initialize(newUrl, newPath, priority);
}

void RemoteImageNode::setImageSize(Size size) {
    imageSize = size;
    applyImageSize();
    applyImageAnchor();
}

void RemoteImageNode::setImageAnchor(Vec2 anchor) {
    imageAnchor = anchor;
    applyImageAnchor();
}

void RemoteImageNode::showLoader() {
    if (!image && !marker) marker = add(processingMarker(0.5f));
}

bool RemoteImageNode::drawIcon(bool immediate) {
    if (!Engine::files().exists(path)) return false;
    image = add(Sprite::create(path));
    if (!image) return false;
    if (!immediate) {
        image->setOpacity(0);
        image->run(fadeIn(kFadeSeconds));
    }
    applyImageSize();
    applyImageAnchor();
    marker.remove();
    return true;
}

void RemoteImageNode::applyImageSize() {
    if (!image || imageSize == Size{} || image->size().isEmpty()) return;
    image->setScale(imageSize.width / image->width(), imageSize.height / image->height());
}

void RemoteImageNode::applyImageAnchor() {
    if (!image) return;
    const Size shown = imageSize == Size{} ? image->size() : imageSize;
    // The sprite is placed by its centre: shown at 100 x 50 with anchor {0, 0} it moves to {50,
    // 25}, which puts its lower-left corner on the origin.
    image->setPosition({shown.width * (0.5f - imageAnchor.x), shown.height * (0.5f - imageAnchor.y)});
}
