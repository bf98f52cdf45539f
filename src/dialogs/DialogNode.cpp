/*
 * Puts a dialog into its scene, and loads its sprite sheet with the lock and unloads it when the
 * dialog is discarded.
 */
#include "dialogs/DialogNode.h"

#include "app/Dim.h"
#include "core/SpriteBatchesManager.h"
#include "scenes/DummyScene.h"

void DialogNode::dismiss() {
    // The purchase is let go while the dialog still exists, since its callbacks may point to it.
    purchase.release();
    remove();
}

void DialogNode::openOn(DummyScene* host, int z) {
    scene = host;
    setSize(Dim::kDesignSize);
    scene->add(shared_from_this(), Dim::getSpriteCenter(scene), z);
}

void DialogNode::lockScene(const std::string& sheetName, Callback onLocked, int opacity) {
    sheet = sheetName;
    SpriteBatchesManager::manager().loadSpriteBatchEncrypted(sheet);
    rootLocker = ContentLockerNode::cover(this, Vec2{}, 0);
    rootLocker->lock(true, std::move(onLocked), opacity);
}

void DialogNode::onDiscard() {
    SpriteBatchesManager::manager().unloadSpriteBatch(sheet);
}
