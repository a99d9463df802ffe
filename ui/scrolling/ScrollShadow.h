#pragma once
// Shadows at the top and the bottom of a scrolling list while more of it lies
// beyond that edge. They start as "at the top" (no top shadow, a bottom one)
// and change only while the list scrolls: the top one shows once the content
// has moved at least `threshold` up, the bottom one until its end comes
// within `threshold` of the viewport's.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/runtime/WeakRef.h"

namespace game::scrolling {

class ScrollShadow : public platform::Behaviour {
    HF_TYPE_BODY(ScrollShadow)
public:
    float threshold = 0;
    platform::WeakRef<platform::GameObject> topShadow;
    platform::WeakRef<platform::GameObject> bottomShadow;
    platform::WeakRef<platform::ScrollRect> scrollRect;
    platform::WeakRef<platform::RectTransform> viewport;
    platform::WeakRef<platform::RectTransform> content;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // The scroll position is not used: the shadows follow the content's place.
    void OnScrolled(platform::Vector2 position);
};
HF_TYPE(ScrollShadow, "Survival.UI.ScrollShadow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ScrollShadow, threshold, topShadow, bottomShadow, scrollRect, viewport, content)

}  // namespace game::scrolling
