#pragma once
// What the layout phase remembers of one root canvas between frames, so that a
// frame in which nothing moved costs a compare per rect instead of a layout of
// the whole tree.
//
// Built by a full pass (every branch under a layout controller rebuilt, every
// rect placed in its parent's rect), it holds the canvas's objects in pre-order
// with each rect's values and its Transform's place as that pass left them.
// While the object tree keeps its shape (see HierarchyRevision) a frame then
// rebuilds the controller branches, as they read sizes and texts the rects do
// not show, and re-places only the subtrees whose rect values or place someone
// changed; any change of shape, or of the canvas set, falls back to a full pass.
// The laid-out result is the same as a full pass every frame.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

class Canvas;
class RectTransform;
class Transform;

class CanvasLayoutCache {
public:
    // Lays the canvas out whole and remembers what it left.
    void Full(Canvas& canvas);
    // Lays out what changed since the last pass; the tree has kept its shape.
    void Update();

private:
    struct Entry {
        const Transform* transform = nullptr;
        RectTransform* rect = nullptr;  // null on an object without one
        std::size_t end = 0;            // one past this entry's subtree
        bool branch = false;            // the top of a controller branch: rebuilt each frame, not compared
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector3 local;
    };

    void Collect(const Transform& t);
    static void Remember(Entry& e);
    static bool Moved(const Entry& e);

    RectTransform* root_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<RectTransform*> branches_;  // in pre-order, as a full pass visits them
};

}  // namespace platform
