#pragma once
// The UI module's per-engine state and its place in the frame: the event
// system's pointer pass in the input phase (after the input module has read
// the frame) and the layout pass in the layout phase. InstallUi registers the
// module's components; every Engine calls it.

#include <vector>

#include "platform/runtime/WeakRef.h"

namespace platform {

class Engine;
class RectTransform;

class UiSystem {
public:
    static UiSystem* Current();

    void MarkForRebuild(RectTransform& rect);
    // The marked rects still alive, each once; the marks are cleared.
    std::vector<RectTransform*> TakeMarked();

private:
    std::vector<WeakRef<RectTransform>> marked_;
};

void InstallUi(Engine& engine);
void RegisterUiComponents();

}  // namespace platform
