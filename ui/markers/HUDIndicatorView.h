#pragma once
// A marker view that the screen marker layer pins over a world point. Its
// arrow, when set, turns towards the point.

#include <string>
#include <utility>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
class Transform;
}  // namespace platform

namespace game::markers {

class HUDIndicatorView : public platform::Behaviour {
    HF_TYPE_BODY(HUDIndicatorView)
public:
    // Width and height of its own rectangle.
    platform::Vector2 Size() const;
    // (anchor max, anchor min).
    std::pair<platform::Vector2, platform::Vector2> Anchors() const;
    void SetAnchors(platform::Vector2 anchorMax, platform::Vector2 anchorMin);
    platform::Vector2 Position() const;
    void SetPosition(platform::Vector2 position);
    // The arrow's world rotation; nothing without an arrow.
    void SetRotation(const platform::Quaternion& rotation);

    platform::RectTransform* ParentRect() const { return parentRect_.Get(); }

    void Awake() override { CacheRects(); }
    void OnTransformParentChanged() override { CacheRects(); }

    std::string Key;
    platform::WeakRef<platform::Transform> arrow;

private:
    void CacheRects();

    platform::WeakRef<platform::RectTransform> parentRect_;
    platform::WeakRef<platform::RectTransform> rect_;
};
HF_TYPE(HUDIndicatorView, "Survival.UI.HUDIndicatorView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(HUDIndicatorView, Key, arrow)

}  // namespace game::markers
