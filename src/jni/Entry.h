#pragma once

#include <jni.h>

#include "engine/Ref.h"

#define JAVA_ENTRY extern "C" JNIEXPORT

bool isGameRunning();

// The way in for every native method. One that the host calls before the launch does nothing.
template <class Work>
void enterGame(const Work& work) {
    if (!isGameRunning()) return;
    const Dispatch dispatch;
    work();
}
