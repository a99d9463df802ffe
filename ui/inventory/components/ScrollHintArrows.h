#pragma once
// Arrows that hint at more of a vertical list above or below: while the content
// is at least as tall as the viewport, the top arrow shows once the content has
// scrolled `margin` down from its top and the bottom arrow while at least
// `margin` of it is left below; a shorter content hides both.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace game::inventory {

class ScrollHintArrows : public platform::Behaviour {
    HF_TYPE_BODY(ScrollHintArrows)
public:
    platform::WeakRef<platform::RectTransform> content;
    platform::WeakRef<platform::RectTransform> viewport;
    platform::WeakRef<platform::GameObject> topArrow;
    platform::WeakRef<platform::GameObject> bottomArrow;
    float margin = 30;

    void Refresh();
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
};
HF_TYPE(ScrollHintArrows, "Survival.Inventory.UI.ScrollHintArrows", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ScrollHintArrows, content, viewport, topArrow, bottomArrow, margin)

}  // namespace game::inventory
