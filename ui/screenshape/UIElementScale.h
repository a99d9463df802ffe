#pragma once
// Adapts one list element to tall screens (2:1 and wider), once when created:
// scale 0.8, shifted right by 60 and narrowed by 60. On other screens it
// leaves the element alone.
//
// With a grid layout on its object it also keeps the element's height fitted
// to its visible children, at once when enabled and then every second: two
// cells a row, whatever the grid's own settings, so the height is
// ceil(active / 2) * (cell height + vertical spacing) + top padding. A child
// counts by its own active flag.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GridLayoutGroup;
}

namespace game::screenshape {

class UIElementScale : public platform::Behaviour {
    HF_TYPE_BODY(UIElementScale)
public:
    static constexpr float kHorizontalShift = 60;
    static constexpr float kTallScreenScale = 0.8f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // One fit of the height to the visible children (what the loop does each second).
    void FitHeight();

private:
    platform::Routine FitLoop();

    platform::WeakRef<platform::GridLayoutGroup> grid_;
    platform::RoutineHandle loop_;
};
HF_TYPE(UIElementScale, "Survival.UI.UIElementScale", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game::screenshape
