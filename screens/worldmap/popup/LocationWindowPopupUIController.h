#pragma once
// The location popup of the world map, opened by a tap on a location's card:
// the location's name, picture and resource rows, and by window type the
// level it needs, the vehicle it needs (with a button to the crafting window)
// or the ways to go there with their cost and time. Every opening rebuilds
// the panels from scratch; a NotClickable location opens nothing.

#include <cstdint>
#include <vector>

#include "framework/views/UIPanel.h"
#include "game/map/world/MapController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Transform;
}

namespace game::worldmap {

class LocationWindowPopupView;
class LocationWindowSpawnView;

class LocationWindowPopupUIController : public framework::UIPanel,
                                        public framework::IControllerHandler<MapController> {
    HF_TYPE_BODY(LocationWindowPopupUIController)
public:
    static constexpr const char* kLevelNeeded = "Blueprints_Popup/LevelNeeded_Label";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override { list.Add<MapController>(*this); }

    platform::WeakRef<LocationWindowPopupView> popup;
    platform::WeakRef<platform::Transform> textContainer;
    platform::WeakRef<platform::Transform> wayContainer;
    std::int32_t maxIcons = 3;

    void OnLocationClicked(LocationEntity& location);
    void OpenPopup(LocationEntity& location);
    void ShowLevelWindow(LocationEntity& location, std::int32_t valueLvl);
    void ShowVehicleWindow(LocationEntity& location, TransportType vehicle);
    void ShowWayWindow(LocationEntity& location, const std::vector<WayPanelParameters>& parameters);
    void FillResourceRow(LocationWindowSpawnView& row, std::int32_t value);
    void ClearPanels();

    const std::vector<platform::WeakRef<LocationWindowSpawnView>>& Rows() const { return rows_; }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void GatherRows();

    std::vector<platform::WeakRef<LocationWindowSpawnView>> rows_;
    bool subscribed_ = false;
};
HF_TYPE(LocationWindowPopupUIController, "Scripts.Map.MVC.View.LocationWindowPopupUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(LocationWindowPopupUIController, framework::UIPanel, popup, textContainer, wayContainer, maxIcons)

}  // namespace game::worldmap
