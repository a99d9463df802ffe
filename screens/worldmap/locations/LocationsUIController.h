#pragma once
// Builds the world map's location views: for every location the player may
// see, a model (LocationMap3DView) under the models' parent and a card
// (LocationMap2DView) under the cards' parent that follows it. Views are made
// once, when a location first qualifies (shown when unavailable, or the
// player can walk there or enter it), refreshed on every change and removed
// when the location is retired. It also keeps the stay marker on the
// location where the player stands and the death marker on the location
// where the player died (indicators of the map's indicator panel), and turns
// the card buttons into calls on the map controller.
//
// The panel may be initialised before the map controller has set up its
// locations; it then builds when the map reports it has started.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "framework/views/UIPanel.h"
#include "game/map/locations/LocationsController.h"
#include "game/map/world/MapController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Camera;
class GameObject;
class ScrollRect;
class Transform;
}  // namespace platform

namespace game::worldmap {

class LocationIndicatorUIController;
class LocationMap2DView;
class LocationMap3DView;
class LocationScrollUIController;

class LocationsUIController : public framework::UIPanel,
                              public framework::IControllerHandler<LocationsController>,
                              public framework::IControllerHandler<MapController> {
    HF_TYPE_BODY(LocationsUIController)
public:
    static constexpr const char* kHome = "HomeLocation";
    static constexpr const char* kMissingView = "Fix Global Map Config. Location View Is Not Defined. ";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<LocationsController>(*this);
        list.Add<MapController>(*this);
    }

    platform::WeakRef<platform::Transform> modelsParent;
    platform::WeakRef<platform::Transform> cardsParent;
    platform::WeakRef<platform::Camera> mapCamera;

    void OnLocationChanged(LocationEntity& location);
    void RefreshLocation(LocationEntity& location);
    void OnCurrentLocationChanged(const CurrentLocationEntity& current);
    void OnDeathLocationChanged(const std::optional<LocationsId>& id);

    LocationMap2DView* Card(const std::string& id) const;
    LocationMap3DView* ModelView(const std::string& id) const;
    std::size_t ViewCount() const { return cards_.size(); }
    // -1 without a marker.
    std::int32_t StayMarker() const { return stayMarker_; }
    std::int32_t DeathMarker() const { return deathMarker_; }
    std::int32_t IndicatorOf(const std::string& id) const;
    // The map's scroll view (none without the scroll panel beside this one).
    platform::ScrollRect* ScrollView() const;

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    LocationsController* Locations() const { return IControllerHandler<LocationsController>::GetController(); }
    MapController* Map() const { return IControllerHandler<MapController>::GetController(); }
    // The first build, once the map has set up its locations.
    void Build();
    platform::GameObject* CreateLocationViews(LocationEntity& location);
    void AddLocationIndicator(LocationEntity& location, platform::GameObject& model);
    void RemoveMarker(std::int32_t& marker);

    std::map<std::string, platform::WeakRef<LocationMap3DView>> models_;
    std::map<std::string, platform::WeakRef<LocationMap2DView>> cards_;
    std::map<std::string, std::int32_t> indicators_;
    std::int32_t stayMarker_ = -1;
    std::int32_t deathMarker_ = -1;
    platform::WeakRef<LocationIndicatorUIController> indicatorController_;
    platform::WeakRef<LocationScrollUIController> scrollController_;
    bool subscribed_ = false;
    bool built_ = false;
    bool waitingForMap_ = false;
};
HF_TYPE(LocationsUIController, "Scripts.Map.MVC.View.LocationsUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(LocationsUIController, framework::UIPanel, modelsParent, cardsParent, mapCamera)

}  // namespace game::worldmap
