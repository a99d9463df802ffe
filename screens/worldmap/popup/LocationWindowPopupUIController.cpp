/*
 * Turns a click on a map location into a filled popup and sends the player's choice back to the
 * map controller. The click handler picks one of three windows by the location's window type, and
 * each of them first calls OpenPopup, which shows the body, empties both containers and refills
 * the resource rows. Only then does the window place its own panels, since anything placed earlier
 * would be destroyed by that clearing. Button callbacks hold the controller weakly and look up the
 * map when pressed, so they do nothing once either is gone.
 */
#include "screens/worldmap/popup/LocationWindowPopupUIController.h"

#include <string>

#include "game/core/GameClock.h"
#include "game/map/locations/LocationsAssetsCollection.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/codec/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "screens/worldmap/LocationIndicatorUIController.h"
#include "screens/worldmap/popup/InfoIconPopupView.h"
#include "screens/worldmap/popup/LocationWindowPopupView.h"
#include "screens/worldmap/popup/LocationWindowSpawnView.h"
#include "screens/worldmap/popup/VehiclePanelView.h"
#include "screens/worldmap/popup/WayPanelButtonsView.h"
#include "screens/worldmap/popup/WindowTypeTextPanelView.h"

namespace game::worldmap {
namespace {

const LocationsAssetsCollection* Assets() {
    return platform::Resources::Load<LocationsAssetsCollection>(LocationIndicatorUIController::kAssets);
}

// An empty path counts as no template and never reaches the resource loader.
const platform::Prefab* Template(const std::string& path) {
    return path.empty() ? nullptr : platform::Resources::Load<platform::Prefab>(path);
}

// Returns null, after logging the path, when either the template or the parent is missing, so
// callers must check the result before using it.
platform::GameObject* Place(const std::string& path, const platform::WeakRef<platform::Transform>& parent) {
    const platform::Prefab* prefab = Template(path);
    platform::Transform* under = parent.Get();
    if (!prefab || !under) {
        platform::Log::Error("[LocationPopup] No template " + path);
        return nullptr;
    }
    platform::GameObject* made = platform::Instantiate(*prefab, under);
    // Resets the local scale so the panel has its parent's size whatever scale the template
    // carries.
    if (made) made->GetTransform().SetLocalScale({1, 1, 1});
    return made;
}

// Removes children from the last to the first. The loop ends only because DestroyImmediate takes
// the child out of the parent at once; a deferred destroy would leave ChildCount unchanged and
// spin forever.
void Empty(const platform::WeakRef<platform::Transform>& container) {
    platform::Transform* parent = container.Get();
    if (!parent) return;
    while (parent->ChildCount() > 0) {
        platform::GameObject& child = parent->GetChild(parent->ChildCount() - 1)->GetGameObject();
        child.SetActive(false);
        platform::DestroyImmediate(child);
    }
}

// Replaces only the first placeholder: "Level {0}" with "5" becomes "Level 5". A format without
// one comes back unchanged.
std::string Substitute(std::string format, const std::string& value) {
    if (const auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
    return format;
}

} // namespace

void LocationWindowPopupUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    MapController* map = GetController();
    // The flag keeps a repeated call from adding the handler twice. Without a map it stays false,
    // so a later call can still subscribe.
    if (subscribed_ || !map) return;
    map->LocationClicked.Add({this, &LocationWindowPopupUIController::OnLocationClicked});
    subscribed_ = true;
}

void LocationWindowPopupUIController::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (!subscribed_) return;
    // Cleared even when the map is already gone, so the next Subscribe can attach to a new one.
    subscribed_ = false;
    if (MapController* map = GetController())
        map->LocationClicked.Remove({this, &LocationWindowPopupUIController::OnLocationClicked});
}

void LocationWindowPopupUIController::OnLocationClicked(LocationEntity& location) {
    if (location.State() == LocationState::NotClickable) return;
    switch (location.GetWindowType()) {
    case WindowType::Lvl: ShowLevelWindow(location, location.RequiredValue()); break;
    case WindowType::Vehicle: ShowVehicleWindow(location, location.RequiredVehicle()); break;
    case WindowType::Way: ShowWayWindow(location, location.TravelOptions()); break;
    default: break;
    }
}

void LocationWindowPopupUIController::GatherRows() {
    rows_.clear();
    // Collected again at each opening, and held weakly, so a row destroyed in the meantime is
    // skipped instead of being used.
    for (LocationWindowSpawnView* row : GetGameObject().GetComponentsInChildren<LocationWindowSpawnView>(true))
        rows_.emplace_back(row);
}

void LocationWindowPopupUIController::ClearPanels() {
    Empty(textContainer);
    Empty(wayContainer);
}

// Common first step of the three windows. A missing popup body skips only the name and picture;
// the containers are still cleared and the rows still filled.
void LocationWindowPopupUIController::OpenPopup(LocationEntity& location) {
    platform::Log::Info("[LocationPopup] Opening " + location.LocationId(), this);
    LocationWindowPopupView* body = popup.Get();
    if (body) body->SetActive(true);
    ClearPanels();
    GatherRows();
    if (body) {
        const LocationsAssetsCollection* assets = Assets();
        // Without an assets collection or a picture entry the sprite passed on is null, which
        // replaces the picture of the previously opened location.
        const std::string* picture = assets ? assets->GetLoadingScreen(location.ViewParameters().LoadingScreens) : nullptr;
        body->Initialize(LocationsAssetsCollection::NameKey(location.LocationId()),
                         picture ? platform::Resources::Load<platform::Sprite>(*picture) : nullptr, true,
                         location.GetLocationType() == LocationType::ResourcesLocation);
    }
    const LocationViewParametersEntity& values = location.ViewParameters();
    for (const auto& slot : rows_) {
        LocationWindowSpawnView* row = slot.Get();
        if (!row) continue;
        // The row's own Type decides which value it shows, so the order of rows in the hierarchy
        // does not matter.
        switch (row->Type) {
        case ResourceKind::Danger: FillResourceRow(*row, values.Complexity); break;
        case ResourceKind::Stone: FillResourceRow(*row, values.Stone); break;
        case ResourceKind::Wood: FillResourceRow(*row, values.Wood); break;
        case ResourceKind::Metal: FillResourceRow(*row, values.Metal); break;
        case ResourceKind::Loot: FillResourceRow(*row, values.Loot); break;
        }
    }
}

void LocationWindowPopupUIController::FillResourceRow(LocationWindowSpawnView& row, std::int32_t value) {
    // Cleared before the icon is looked up, so a row without an icon template ends up empty
    // instead of keeping the last location's icons.
    row.Clear();
    const LocationsAssetsCollection* assets = Assets();
    const std::string* path = assets ? assets->GetResourceIcon(row.Type) : nullptr;
    const platform::Prefab* icon = path ? Template(*path) : nullptr;
    if (!icon) return;
    // Filled icons come first, then empty ones up to maxIcons: with value 2 and maxIcons 3 the row
    // gets two Active and one Passive. A value equal to maxIcons adds no Passive icons.
    for (std::int32_t i = 0; i < value; ++i)
        if (InfoIconPopupView* made = row.Spawn(*icon)) made->Initialize(InfoIconState::Active);
    for (std::int32_t i = value; i < maxIcons; ++i)
        if (InfoIconPopupView* made = row.Spawn(*icon)) made->Initialize(InfoIconState::Passive);
}

void LocationWindowPopupUIController::ShowLevelWindow(LocationEntity& location, std::int32_t valueLvl) {
    OpenPopup(location);
    const LocationsAssetsCollection* assets = Assets();
    platform::GameObject* made = assets ? Place(assets->textPanel, textContainer) : nullptr;
    WindowTypeTextPanelView* panel = made ? made->GetComponent<WindowTypeTextPanelView>() : nullptr;
    if (!panel) return;
    std::string format;
    // A missing or empty translation falls back to the key itself, so the panel still gets some
    // text.
    if (!platform::LocalizationManager::TryGetTranslation(kLevelNeeded, format) || format.empty()) format = kLevelNeeded;
    panel->SetText(Substitute(format, std::to_string(valueLvl)));
}

void LocationWindowPopupUIController::ShowVehicleWindow(LocationEntity& location, TransportType vehicle) {
    OpenPopup(location);
    const LocationsAssetsCollection* assets = Assets();
    platform::GameObject* made = assets ? Place(assets->vehiclePanel, textContainer) : nullptr;
    VehiclePanelView* panel = made ? made->GetComponent<VehiclePanelView>() : nullptr;
    if (!panel) return;
    // The callback is kept by the panel and may run much later, so it captures a weak reference
    // and a copy of the vehicle, not the location.
    const platform::WeakRef<LocationWindowPopupUIController> self(this);
    panel->Initialize(vehicle, [self, vehicle] {
        LocationWindowPopupUIController* alive = self.Get();
        if (MapController* map = alive ? alive->GetController() : nullptr)
            map->OpenVehicleCrafting(static_cast<int>(vehicle));
    });
}

void LocationWindowPopupUIController::ShowWayWindow(LocationEntity& location,
                                                    const std::vector<WayPanelParameters>& parameters) {
    // The options are copied: opening the popup must not depend on the entity's box.
    const std::vector<WayPanelParameters> options = parameters;
    // Must come before the Place calls below, because it empties the containers they fill.
    OpenPopup(location);
    const LocationsAssetsCollection* assets = Assets();
    if (!assets) return;
    platform::GameObject* wayPanel = Place(assets->wayPanel, wayContainer);
    // Ticks left until expiry: expiry at 1000 with the clock at 400 leaves 600 and shows the timed
    // text. Zero or less, whether expired or without a later expiry time, places the separator
    // instead.
    const std::int64_t remaining = location.ExpireTime() - GameClock::NowTicksStatic();
    if (remaining > 0) {
        platform::GameObject* made = Place(assets->timedTextPanel, textContainer);
        if (WindowTypeTextPanelView* timed = made ? made->GetComponent<WindowTypeTextPanelView>() : nullptr)
            timed->SetTime(platform::TimeSpan(remaining));
    } else {
        Place(assets->separator, textContainer);
    }
    WayPanelButtonsView* buttons = wayPanel ? wayPanel->GetComponent<WayPanelButtonsView>() : nullptr;
    if (!buttons) return;
    const platform::WeakRef<LocationWindowPopupUIController> self(this);
    // The id is captured instead of the entity, so the move callback can find the location again
    // when it is pressed.
    const std::string id = location.LocationId();
    buttons->Initialize(
        options,
        [self] {
            LocationWindowPopupUIController* alive = self.Get();
            // Closing goes through the popup body, and only if both the controller and the body
            // still exist.
            if (LocationWindowPopupView* body = alive ? alive->popup.Get() : nullptr) body->SetActive(false);
        },
        [self, id](MoveType type) {
            LocationWindowPopupUIController* alive = self.Get();
            MapController* map = alive ? alive->GetController() : nullptr;
            if (!map) return;
            platform::Log::Info("[LocationPopup] " +
                                std::string(platform::EnumNames<MoveType>::Name(type).value_or("None")) + " to " + id);
            // A location the map no longer finds under this id starts no move.
            if (LocationEntity* entity = map->FindLocation(id)) map->Move(*entity, type);
        },
        id);
}

}  // namespace game::worldmap
