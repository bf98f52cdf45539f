#pragma once

#include <string>

#include "dialogs/StorePurchase.h"
#include "engine/Node.h"
#include "widgets/ContentLockerNode.h"

class DummyScene;

// What the modal dialogs share: a place in the middle of a scene, a sprite sheet that is held for as long as the
// dialog is there, a locker that dims the scene, and the means to sell something. Its children measure from the
// scene's centre. While it is open the back key goes no further: it takes only the way out that the dialog shows, its
// close button (`closePicture`) or what stands for it.
class DialogNode : public Node {
public:
    // Removes the dialog at once.
    void dismiss();

protected:
    // Joins the scene. To be called once, before anything else.
    void openOn(DummyScene* host, int z);
    // Loads the enciphered sheet and dims the scene; calls back when the dimmer is in place.
    void lockScene(const std::string& sheetName, Callback onLocked, int opacity = ContentLockerNode::kDefaultOpacity);

    void onDiscard() override;

    DummyScene* scene = nullptr;
    ContentLockerNode* rootLocker = nullptr;
    StorePurchase purchase;

private:
    std::string sheet;
};

// A dialog that knows whether one of its kind is open: `class PiggyBoxNode : public ModalDialog<PiggyBoxNode>`.
template <class Kind>
class ModalDialog : public DialogNode {
public:
    static bool isShowingNow() { return openCount > 0; }

protected:
    void openOn(DummyScene* host, int z) {
        ++openCount;
        DialogNode::openOn(host, z);
    }

    void onDiscard() override {
        --openCount;
        DialogNode::onDiscard();
    }

private:
    static inline int openCount = 0;
};
