#pragma once
// The layout pass over one subtree: every layout element's horizontal input,
// children before parents; then every controller's horizontal layout, parents
// before children (on one object, self controllers before groups); then the
// same vertically; then the rect transforms are synced.
//
// Phase Y runs it over every enabled layout controller at the top of its branch
// under every active root canvas, every frame, and places the canvas's rects
// (only those whose values changed while the tree keeps its shape: see
// CanvasLayoutCache), plus the rects marked for a rebuild outside a canvas.
// ForceRebuildLayoutImmediate runs it at once.

namespace platform {

class Engine;
class GameObject;
class RectTransform;
class Transform;

namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform& root);
// Rebuilds rect's subtree in the next layout phase (rects under a canvas are
// rebuilt there anyway).
void MarkLayoutForRebuild(RectTransform& rect);
// The layout phase.
void RunLayoutPhase(Engine& engine);
// Whether an accepting layout controller sits on the object.
bool ControlsLayout(const GameObject& go);
// Rebuilds each active branch under t whose top has a controller and a rect.
void RebuildBranches(const Transform& t);
}  // namespace LayoutRebuilder

}  // namespace platform
