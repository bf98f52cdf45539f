/*
 * Only the first stop and the last matching start reach the director, while a start with nothing
 * paused is ignored, so the count can't go negative.
 */
#include "app/DirectorManager.h"

#include "engine/Director.h"
#include "engine/Engine.h"

DirectorManager& DirectorManager::manager() {
    static DirectorManager instance;
    return instance;
}

void DirectorManager::stopAnimation() {
    if (pauseCount++ == 0) Engine::director().stopAnimation();
}

void DirectorManager::startAnimation(bool force) {
    if (pauseCount == 0) return;
    pauseCount = force ? 0 : pauseCount - 1;
    if (pauseCount == 0) Engine::director().startAnimation();
}
