/*
 * Works out a UI rectangle's size, edge offsets and corners from its anchor fields, and writes the
 * resulting pivot position into the object's Transform. Sizes are not cached: Size() climbs
 * through the parent rects until it meets a rect driven by a canvas or one without a parent rect.
 * The setters change the fields alone, so the Transform lags behind until a sync. Sync() places
 * the chain above from the top down and then this rect; SyncTree() carries on from there to the
 * descendants.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/detail/Lookup.h"

namespace platform {

namespace {
int Index(RectTransform::Axis axis) {
    return static_cast<int>(axis);
}
}  // namespace

// Only an enabled root canvas that is not in world space overrides the anchor rules. A nested,
// disabled or world-space canvas yields null here, and its rect is laid out from its anchors like
// any other.
Canvas* RectTransform::DrivingCanvas() const {
    Canvas* canvas = detail::ComponentOf<Canvas>(*this);
    if (!canvas || !canvas->Enabled()) return nullptr;
    return canvas->IsRootCanvas() && canvas->renderMode != RenderMode::WorldSpace ? canvas : nullptr;
}

// Looks at the immediate parent only: a plain object between two rects breaks the chain, even if a
// rect sits further up.
RectTransform* RectTransform::ParentRect() const {
    Transform* parent = GetTransform().Parent();
    return parent ? detail::ComponentOf<RectTransform>(parent->GetGameObject()) : nullptr;
}

Vector2 RectTransform::Size() const {
    if (const Canvas* canvas = DrivingCanvas()) return canvas->DrivenSize();
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->Size() : Vector2::Zero();
    // A parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of 100 give 800 * 0.5 + 100 =
    // 500. With equal anchors the parent's size drops out and sizeDelta is the size.
    return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const {
    const Vector2 size = Size();
    return Rect(-(pivot * size), size);
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition + sizeDelta * (Vector2::One() - pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - OffsetMin();
    sizeDelta -= offset;
    // The position takes the (1 - pivot) share of the move, which is what keeps OffsetMax still.
    // With pivot 0.5, sizeDelta 100 and position 0 the edges are -50 and 50; setting the minimum
    // to -30 gives sizeDelta 80 and position 10, so the edges become -30 and 50.
    anchoredPosition += offset * (Vector2::One() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - OffsetMax();
    sizeDelta += offset;
    anchoredPosition += offset * pivot;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.x, r.y, 0), Vector3(r.x, r.y + r.height, 0), Vector3(r.x + r.width, r.y + r.height, 0),
            Vector3(r.x + r.width, r.y, 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // TransformPoint reads the stored Transforms, which may be older than the rect fields, so the
    // chain is placed first.
    Sync();
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Transform& t = GetTransform();
    for (Vector3& c : corners) c = t.TransformPoint(c);
    return corners;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const auto world = GetWorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = world[static_cast<std::size_t>(i)];
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = Index(axis);
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->Size()[i] : 0.0f;
    // Size() solved for sizeDelta: for a size of 300 in a parent of 400 with an anchor span of
    // 0.5, it becomes 300 - 200 = 100. The anchored position is left alone, so the rect grows or
    // shrinks around its pivot.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin[i] = anchor;
    anchorMax[i] = anchor;
    sizeDelta[i] = size;
    // Both anchors lie on the edge, so the position is the pivot's distance from it, negative when
    // measured inwards from the top or right. Right edge, inset 10, size 100 and pivot 0.5 give
    // -10 - 50 = -60, so the rect spans -110 to -10 from that edge.
    anchoredPosition[i] = fromEnd ? -inset - size * (1.0f - pivot[i]) : inset + size * pivot[i];
}

void RectTransform::SyncSelf() const {
    if (const Canvas* canvas = DrivingCanvas()) {
        canvas->DriveRect(const_cast<RectTransform&>(*this));
        return;
    }
    const RectTransform* parent = ParentRect();
    Vector2 parentMin = Vector2::Zero();
    Vector2 parentSize = Vector2::Zero();
    if (parent) {
        const Rect r = parent->rect();
        parentMin = r.Position();
        parentSize = r.Size();
    }
    PlaceIn(parentMin, parentSize);
}

void RectTransform::PlaceIn(const Vector2& parentMin, const Vector2& parentSize) const {
    Transform& t = GetTransform();
    const Vector2 span = anchorMax - anchorMin;
    // Finds the pivot's place between the anchors, then adds the anchored position. For a parent
    // running from -400 with size 800, anchors at 0.25 and 0.75 and pivot 0, the base is -400 +
    // 800 * 0.25 = -200.
    const Vector2 local = parentMin + parentSize * (anchorMin + span * pivot) + anchoredPosition;
    const Vector3 current = t.LocalPosition();
    // The rect rules say nothing about depth, so z keeps whatever value it had.
    t.SetLocalPosition(Vector3(local.x, local.y, current.z));
}

void RectTransform::Sync() const {
    // Ancestors go first because world positions depend on each Transform above being current.
    if (const RectTransform* parent = ParentRect()) parent->Sync();
    SyncSelf();
}

void RectTransform::SyncTree() const {
    Sync();
    // Pre-order, each rect placed in its parent's rect as the walk hands it
    // down: asking every rect for its parent's size again would climb the
    // whole tree once per rect.
    struct Pending {
        const Transform* transform;
        Rect parent;  // empty under an object without a rect
    };
    std::vector<Pending> stack;
    const Rect own = rect();
    // Pushed in reverse so that the stack pops siblings in their own order.
    for (auto it = GetTransform().Children().rbegin(); it != GetTransform().Children().rend(); ++it)
        stack.push_back({*it, own});
    while (!stack.empty()) {
        const Pending next = stack.back();
        stack.pop_back();
        // Stays empty for an object without a rect, so its children measure against a zero-sized
        // parent, just as they do when ParentRect() returns null.
        Rect placed;
        if (const auto* r = detail::ComponentOf<RectTransform>(next.transform->GetGameObject())) {
            if (const Canvas* canvas = r->DrivingCanvas()) {
                canvas->DriveRect(const_cast<RectTransform&>(*r));
                // Asking for rect() is cheap here, since Size() stops at the canvas and does not
                // climb.
                placed = r->rect();
            } else {
                r->PlaceIn(next.parent.Position(), next.parent.Size());
                // The same formula as Size(), fed with the size handed down; the two must change
                // together or SyncTree() and Sync() would place rects differently.
                const Vector2 size = next.parent.Size() * (r->anchorMax - r->anchorMin) + r->sizeDelta;
                placed = Rect(-(r->pivot * size), size);
            }
        }
        const auto& children = next.transform->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, placed});
    }
}

}  // namespace platform
