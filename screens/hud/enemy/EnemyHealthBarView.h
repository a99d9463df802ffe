#pragma once
// The HUD panel of the targeted enemy's bars. Each bar serves one enemy view
// (the tracking table's ViewID of the enemy's type); showing an enemy hides the
// bars of other views and shows the ones of its own.
//
// Hiding a type whose view no bar serves does nothing: an enemy without a bar
// of its own must not stop the targeting script.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/player/tracking/EnemyTrackingController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/enemy/EnemyHealthBar.h"

namespace game::hud {

class EnemyHealthBarView : public framework::UIPanel, public framework::IControllerHandler<EnemyTrackingController> {
    HF_TYPE_BODY(EnemyHealthBarView)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<EnemyTrackingController>(*this);
    }

    // Scene setting.
    std::vector<platform::WeakRef<EnemyHealthBar>> bars;

    EnemyTrackingController* Controller() const;

    void Show(const std::string& enemyName, float value, std::int32_t typeId, float maxValue);
    void Hide(std::int32_t typeId);
    void HideAll();

private:
    std::string ViewIdOf(std::int32_t typeId) const;

    mutable platform::WeakRef<EnemyTrackingController> foundTracker_;
};
HF_TYPE(EnemyHealthBarView, "Survival.UI.Hud.EnemyHealthBarView", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(EnemyHealthBarView, framework::UIPanel, bars)

} // namespace game::hud
