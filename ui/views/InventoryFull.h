#pragma once
// The full-bag marker: while shown it watches the player's bag and tweens its
// own vertical scale to 1 when the last slot fills and back to 0 when one
// frees. It starts as not full, so a marker shown over a bag with room keeps
// the scale set with the scene.

#include <vector>

#include "framework/views/UIPanel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Tween;
}

namespace game::views {

class InventoryFull : public framework::UIPanel {
    HF_TYPE_BODY(InventoryFull)
public:
    float animationDuration = 0.5f;
    bool IsFull() const { return isFull_; }
    platform::Tween* ScaleTween() const { return scaleTween_.Get(); }

    // Reads the bag again; a change of fullness starts a scale tween.
    void Refresh();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    bool isFull_ = false;
    platform::WeakRef<platform::Tween> scaleTween_;
    std::vector<platform::Connection> bagConnections_;
    bool watching_ = false;
};
HF_TYPE(InventoryFull, "Survival.UI.InventoryFull", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(InventoryFull, framework::UIPanel, animationDuration)

}  // namespace game::views
