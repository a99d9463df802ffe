#pragma once
// The HUD's edge indicators for tracked enemies. For each enemy the tracking
// controller starts tracking it takes an indicator from the pool of the view
// id the enemy's type names (copies of the first template whose Key is that
// id, made under this view as they are needed), and hands it to the screen
// marker layer, which shows it only while the enemy is off screen. When the
// tracking stops the indicator goes back to its pool. A view id that no
// template carries shows nothing, logged once per id.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/player/tracking/EnemyTrackingController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"
#include "ui/markers/HUDIndicatorView.h"
#include "ui/markers/ScreenMarkerLayer.h"

namespace ui {

class HUDEnemyTrackingUIController : public framework::UIPanel,
                                     public framework::IControllerHandler<game::EnemyTrackingController> {
    HF_TYPE_BODY(HUDEnemyTrackingUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<game::EnemyTrackingController>(*this);
    }

    platform::WeakRef<game::markers::ScreenMarkerLayer> markerLayer;
    // Indicator templates; each one's Key is its view id.
    std::vector<platform::WeakRef<game::markers::HUDIndicatorView>> templates;

    // The indicator shown for an enemy, or null.
    game::markers::HUDIndicatorView* IndicatorOf(std::int32_t instanceId) const;
    std::size_t ShownCount() const { return shown_.size(); }
    // Released indicators of a view id, waiting in its pool.
    std::size_t PooledCount(const std::string& viewId) const;

    void OnTrackingStarted(game::TransformPositionData& enemy);
    void OnTrackingStopped(game::TransformPositionData& enemy);

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    struct Shown {
        int handle = -1;
        std::string viewId;
        platform::WeakRef<game::markers::HUDIndicatorView> view;
    };
    game::markers::HUDIndicatorView* TakeView(const std::string& viewId);
    void ShowTracked();
    void HideAll();

    std::map<std::string, std::vector<platform::WeakRef<game::markers::HUDIndicatorView>>> pools_;
    std::map<std::int32_t, Shown> shown_;
    std::set<std::string> missingLogged_;
    platform::Connection started_;
    platform::Connection stopped_;
};
HF_TYPE(HUDEnemyTrackingUIController, "Scripts.EnemyTracking.Views.HUDEnemyTrackingUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(HUDEnemyTrackingUIController, framework::UIPanel, markerLayer, templates)

} // namespace ui
