#pragma once
// The UI module's per-engine state and its place in the frame: the event
// system's pointer pass in the input phase (after the input module has read
// the frame) and the layout pass in the layout phase. InstallUi registers the
// module's components; every Engine calls it.

#include <cstdint>
#include <vector>

#include "platform/runtime/WeakRef.h"
#include "platform/ui/layout/CanvasLayoutCache.h"

namespace platform {

class Canvas;
class Engine;
class RectTransform;

class UiSystem {
public:
    static UiSystem* Current();

    void MarkForRebuild(RectTransform& rect);
    // The marked rects still alive, each once; the marks are cleared.
    std::vector<RectTransform*> TakeMarked();

    // The layout phase's pass over the enabled root canvases, in finding
    // order: whole when the object tree changed shape since the last, else
    // through each canvas's cache.
    void LayCanvasesOut();

private:
    std::vector<WeakRef<RectTransform>> marked_;
    bool laidOut_ = false;
    std::uint64_t revision_ = 0;  // the tree's shape the caches were built on
    std::vector<CanvasLayoutCache> canvases_;
};

void InstallUi(Engine& engine);
void RegisterUiComponents();

}  // namespace platform
