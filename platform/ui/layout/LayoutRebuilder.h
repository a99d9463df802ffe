#pragma once
// The layout pass over one subtree: every layout element's horizontal input,
// children before parents; then every controller's horizontal layout, parents
// before children (on one object, self controllers before groups); then the
// same vertically; then the rect transforms are synced.
//
// Phase Y runs it over every enabled layout controller at the top of its branch
// under every active root canvas, every frame, plus the rects marked for a
// rebuild outside a canvas. ForceRebuildLayoutImmediate runs it at once.

namespace platform {

class Engine;
class RectTransform;

namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform& root);
// Rebuilds rect's subtree in the next layout phase (rects under a canvas are
// rebuilt there anyway).
void MarkLayoutForRebuild(RectTransform& rect);
// The layout phase.
void RunLayoutPhase(Engine& engine);
}  // namespace LayoutRebuilder

}  // namespace platform
