#include "platform/ui/layout/CanvasLayoutCache.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/detail/Lookup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void CanvasLayoutCache::Full(Canvas& canvas) {
    root_ = detail::ComponentOf<RectTransform>(canvas);
    entries_.clear();
    branches_.clear();
    LayoutRebuilder::RebuildBranches(canvas.GetTransform());
    if (root_) root_->SyncTree();
    Collect(canvas.GetTransform());
    for (Entry& e : entries_) Remember(e);
}

void CanvasLayoutCache::Collect(const Transform& t) {
    const std::size_t index = entries_.size();
    entries_.push_back({});
    entries_[index].transform = &t;
    entries_[index].rect = detail::ComponentOf<RectTransform>(t.GetGameObject());
    // The same branches a full pass finds: the topmost active object with an
    // accepting controller and a rect along each path; the layout writes
    // everything under it, so nothing below is compared.
    const GameObject& go = t.GetGameObject();
    if (entries_[index].rect && go.ActiveInHierarchy() && LayoutRebuilder::ControlsLayout(go)) {
        entries_[index].branch = true;
        branches_.push_back(entries_[index].rect);
    } else {
        for (const Transform* child : t.Children()) Collect(*child);
    }
    entries_[index].end = entries_.size();
}

void CanvasLayoutCache::Remember(Entry& e) {
    e.local = e.transform->LocalPosition();
    if (!e.rect) return;
    e.anchorMin = e.rect->anchorMin;
    e.anchorMax = e.rect->anchorMax;
    e.pivot = e.rect->pivot;
    e.anchoredPosition = e.rect->anchoredPosition;
    e.sizeDelta = e.rect->sizeDelta;
}

namespace {
// Exactly equal: Vector2's own == forgives small differences, which a layout must not.
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
}  // namespace

bool CanvasLayoutCache::Moved(const Entry& e) {
    // An object without a rect is never placed; its children measure against nothing.
    if (!e.rect) return false;
    const Vector3 local = e.transform->LocalPosition();
    if (local.x != e.local.x || local.y != e.local.y) return true;
    const RectTransform& r = *e.rect;
    return !Same(r.anchorMin, e.anchorMin) || !Same(r.anchorMax, e.anchorMax) || !Same(r.pivot, e.pivot) ||
           !Same(r.anchoredPosition, e.anchoredPosition) || !Same(r.sizeDelta, e.sizeDelta);
}

void CanvasLayoutCache::Update() {
    for (RectTransform* top : branches_) LayoutRebuilder::ForceRebuildLayoutImmediate(*top);
    // A canvas without a rect of its own leaves its rects where they are, as a full pass does.
    if (!root_) return;
    // A screen-space root takes the screen's size (and a camera canvas the
    // camera's pose) afresh; a change shows in its values below.
    if (root_) root_->Sync();
    std::size_t i = 0;
    while (i < entries_.size()) {
        Entry& e = entries_[i];
        if (e.branch || !Moved(e)) {
            ++i;
            continue;
        }
        e.rect->SyncTree();
        for (std::size_t k = i; k < e.end; ++k) Remember(entries_[k]);
        i = e.end;
    }
}

}  // namespace platform
