#pragma once
// Shows and hides a list of animations together, for binding in scenes. Every
// member gets the same callback, so it runs once per member; the mode is kept
// for the scenes that set it and does not change the order.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"
#include "screens/shop/offers/ShowHideAnimation.h"

namespace game::shop {

enum class AnimationGroupMode : std::int32_t { Sequential = 0, Parallel = 1 };

class ShowHideAnimationGroup : public ShowHideAnimation {
    HF_TYPE_BODY(ShowHideAnimationGroup)
public:
    std::int32_t mode = static_cast<std::int32_t>(AnimationGroupMode::Sequential);
    std::vector<platform::WeakRef<ShowHideAnimation>> members;

    void Show(std::function<void()> callback) override;
    void Hide(std::function<void()> callback) override;
};
HF_TYPE(ShowHideAnimationGroup, "Survival.UI.ShowHideAnimationGroup", HF_BASES(ShowHideAnimation), .module = "Game")
HF_RECORD(ShowHideAnimationGroup, mode, members)

}  // namespace game::shop
