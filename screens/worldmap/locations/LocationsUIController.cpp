/*
 * Keeps a card and a model for each shown location in step with the locations controller.
 * Initialize finds the neighbouring panels and runs Build at once or on the map's Started event.
 * Build sends the locations through OnLocationChanged, the path that later events also take, and
 * that method creates, refreshes or removes the views. The click actions hold only an id and a
 * weak reference to the panel, and look up the rest when pressed. Indicator handles are kept
 * beside the views: one table by location id, and single markers for the current and the death
 * location.
 */
#include "screens/worldmap/locations/LocationsUIController.h"

#include <algorithm>
#include <stdexcept>

#include "framework/views/UIContainer.h"
#include "game/core/GameClock.h"
#include "game/map/locations/LocationsAssetsCollection.h"
#include "game/map/locations/LocationsModel.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "screens/worldmap/LocationIndicatorUIController.h"
#include "screens/worldmap/locations/LocationMap2DView.h"
#include "screens/worldmap/locations/LocationMap3DView.h"
#include "screens/worldmap/locations/LocationScrollUIController.h"
#include "screens/worldmap/locations/ViewParameters.h"
#include "ui/pointer/ScrollViewCanvasBinder.h"
#include "ui/views/ControllerTree.h"

namespace game::worldmap {
namespace {

// The path constant belongs to LocationIndicatorUIController, so changing it there changes the
// assets used here as well. Callers allow for a null result.
const LocationsAssetsCollection* Assets() {
    return platform::Resources::Load<LocationsAssetsCollection>(LocationIndicatorUIController::kAssets);
}

// Picks the number of the head picture. A location out of reach gets 4 whatever its complexity;
// otherwise complexity 0 or 1 gives 1, 2 gives 2, and 3 or more gives 3.
int HeadNumber(const LocationEntity& location) {
    if (!location.IsCanWalk() && !location.IsCanEnter()) return 4;
    const std::int32_t complexity = location.ViewParameters().Complexity;
    return complexity < 2 ? 1 : complexity == 2 ? 2 : 3;
}

} // namespace

void LocationsUIController::Initialize() {
    framework::UIPanel::Initialize();
    if (framework::UIContainer* container = Parent()) {
        // The indicator panel is searched for in the whole tree from the root, the scroll panel
        // only in this panel's own container. Either may be missing, so each use checks its
        // reference.
        indicatorController_ =
            game::views::ControllerTree::GetRoot(*container).FindPanelRecursive<LocationIndicatorUIController>();
        scrollController_ = container->FindPanel<LocationScrollUIController>();
    }
    MapController* map = Map();
    if (map && !map->IsStarted()) {
        // The flag keeps a repeated Initialize from adding a second listener while the map has not
        // started.
        if (!waitingForMap_) map->Started.Add({this, &LocationsUIController::Build});
        waitingForMap_ = true;
        return;
    }
    Build();
}

void LocationsUIController::Build() {
    // The Started listener stays (the event is raised once; the delegate is weak).
    LocationsController* locations = Locations();
    if (built_ || !locations) return;
    // The story activation may start a site; the loop below gives it its views.
    locations->AnnounceEnterableLocation();
    // Set after the announcement and before the loops. OnLocationChanged ignores calls while the
    // flag is false, so setting it any later would leave the first loop without effect.
    built_ = true;
    for (const auto& location : locations->Locations()) OnLocationChanged(*location);
    // The second pass runs when all the cards exist. A card that can be entered or run to moves
    // itself to the end of its siblings, and doing so again here puts it above cards created after
    // it.
    for (const auto& location : locations->Locations()) RefreshLocation(*location);
    if (MapController* map = Map()) {
        // The markers attach to models, so they come after the loops. Their change handlers do
        // nothing before the build, so the present values are fetched here.
        OnCurrentLocationChanged(map->CurrentLocation());
        OnDeathLocationChanged(map->DeathLocation());
    }
}

void LocationsUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    LocationsController* locations = Locations();
    MapController* map = Map();
    // Both controllers are needed before anything is registered; otherwise the flag stays false
    // and a later Subscribe can try again.
    if (subscribed_ || !locations || !map) return;
    locations->AddLocationChanged({this, &LocationsUIController::OnLocationChanged});
    // Change and activation share one handler, because it works out from the location's state what
    // has to be done.
    locations->AddLocationActivated({this, &LocationsUIController::OnLocationChanged});
    map->CurrentLocationChanged.Add({this, &LocationsUIController::OnCurrentLocationChanged});
    map->DeathLocationChanged.Add({this, &LocationsUIController::OnDeathLocationChanged});
    subscribed_ = true;
}

void LocationsUIController::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    if (LocationsController* locations = Locations()) {
        locations->RemoveLocationChanged({this, &LocationsUIController::OnLocationChanged});
        locations->RemoveLocationActivated({this, &LocationsUIController::OnLocationChanged});
    }
    if (MapController* map = Map()) {
        map->CurrentLocationChanged.Remove({this, &LocationsUIController::OnCurrentLocationChanged});
        map->DeathLocationChanged.Remove({this, &LocationsUIController::OnDeathLocationChanged});
    }
}

// Brings the views in line with the location's state, whichever event led here. An inactive
// location loses its indicator, card and model; one that has a card is refreshed; one without a
// card gets its views if it is to be shown. Floor locations are left out.
void LocationsUIController::OnLocationChanged(LocationEntity& location) {
    // Before the first build the map is still setting up; the build reads the outcome.
    if (!built_ || location.GetLocationType() == LocationType::FloorLocation) return;
    const std::string& id = location.LocationId();
    if (location.State() == LocationState::IsNotActive) {
        // The indicator is removed while the model it was attached to still exists. It has its own
        // lookup because a location can have views without an indicator.
        if (const auto found = indicators_.find(id); found != indicators_.end()) {
            if (LocationIndicatorUIController* indicators = indicatorController_.Get())
                indicators->RemoveIndicator(found->second);
            indicators_.erase(found);
        }
        if (const auto card = cards_.find(id); card != cards_.end()) {
            if (LocationMap2DView* view = card->second.Get()) platform::Destroy(view->GetGameObject());
            // The entry goes even if the view is already gone; left behind, it would make the
            // check below refresh a missing card when the location becomes active again.
            cards_.erase(card);
        }
        if (const auto model = models_.find(id); model != models_.end()) {
            if (LocationMap3DView* view = model->second.Get()) platform::Destroy(view->GetGameObject());
            models_.erase(model);
        }
        return;
    }
    if (cards_.contains(id)) {
        RefreshLocation(location);
        return;
    }
    // A location out of reach gets views only if its parameters ask for it, and those are the
    // cards that start with the locked look. The indicator is added only when the views were
    // really made.
    if (location.ViewParameters().ShowIfUnavailable || location.IsCanWalk() || location.IsCanEnter())
        if (platform::GameObject* model = CreateLocationViews(location)) AddLocationIndicator(location, *model);
}

// Missing views are skipped, which lets Build call this for every location, shown or not.
void LocationsUIController::RefreshLocation(LocationEntity& location) {
    const std::string& id = location.LocationId();
    if (LocationMap2DView* card = Card(id))
        card->UpdateState(location.RunValue(), location.IsCanEnter(),
                          platform::TimeSpan(location.ExpireTime() - GameClock::NowTicksStatic()));
    if (LocationMap3DView* model = ModelView(id)) model->SetAvailable(location.RunValue(), location.IsCanEnter());
}

// The returned handle is stored under the id, so that OnLocationChanged can remove the indicator
// later. A location that cannot be walked to gets none, even when its parameters name a kind.
void LocationsUIController::AddLocationIndicator(LocationEntity& location, platform::GameObject& model) {
    const IndicatorType kind = location.ViewParameters().Indicator;
    if (kind == IndicatorType::None || !location.IsCanWalk()) return;
    if (LocationIndicatorUIController* indicators = indicatorController_.Get())
        indicators_[location.LocationId()] = indicators->AddIndicator(model, kind);
}

// Creates the model and the card and returns the model's object, or null if either could not be
// made. The two tables are filled only at the end, so after a failure the location still counts as
// having no card and its next change event tries again.
platform::GameObject* LocationsUIController::CreateLocationViews(LocationEntity& location) {
    const LocationsAssetsCollection* assets = Assets();
    const std::string* viewPath = assets ? assets->GetLocationView(location.ViewName()) : nullptr;
    if (location.GetLocationType() == LocationType::FloorLocation) return nullptr;
    const auto* modelTemplate = viewPath ? platform::Resources::Load<platform::Prefab>(*viewPath) : nullptr;
    // A missing collection, an unknown view name and a prefab that does not load all end here as a
    // null template, reported with the location's name.
    if (!modelTemplate) {
        platform::Log::Exception(platform::InvalidOperationError(std::string(kMissingView) + location.Name()), this);
        return nullptr;
    }
    // The collection cannot be null from here on, because the model template was loaded through a
    // path taken from it.
    const auto* modelViewTemplate = platform::Resources::Load<platform::Prefab>(assets->locationModelTemplate);
    const auto* cardTemplate = platform::Resources::Load<platform::Prefab>(assets->locationCardTemplate);
    if (!modelViewTemplate || !cardTemplate) {
        platform::Log::Error("[LocationsUI] The location model or card template is missing", this);
        return nullptr;
    }

    // A copy, not a reference, since the click actions below keep the id for as long as the card
    // keeps them.
    const std::string id = location.LocationId();
    ViewParameters parameters;
    const std::string* headPath = assets->GetHeadSprite(HeadNumber(location));
    // A missing head picture does not stop the creation; the card simply gets no sprite.
    parameters.SpriteHead = headPath ? platform::Resources::Load<platform::Sprite>(*headPath) : nullptr;
    parameters.Model = modelTemplate;
    parameters.LocationTier = location.Config().LocationTier;
    parameters.LocalizeName = location.Name();
    parameters.Complexity = location.ViewParameters().Complexity;
    parameters.IsCanEnter = location.IsCanEnter();
    parameters.RunValue = location.RunValue();
    parameters.IsCanWalk = location.IsCanWalk();
    parameters.IsActiveGrove = location.GetLocationType() == LocationType::ResourcesLocation;
    parameters.IsHomeLocation = id == kHome;
    parameters.IsEvent = location.GetLocationType() == LocationType::EventLocation;
    parameters.IsPlayer = location.GetLocationType() == LocationType::PlayerLocation;
    parameters.Time = platform::TimeSpan(location.ExpireTime() - GameClock::NowTicksStatic());
    LocationsController* locations = Locations();
    std::vector<std::string>& seen = locations->GetModel()->UniqueKeys();
    // New means that the id is not yet in the model's key list. The view action below adds it, so
    // a card made later for the same location has no badge.
    parameters.IsNewLocation = std::find(seen.begin(), seen.end(), id) == seen.end();
    // The buttons look the location up again: the views may outlive a rebuilt entity.
    const platform::WeakRef<LocationsUIController> self(this);
    // Wraps an action into a callback without arguments. The action runs only if the panel, both
    // controllers and an entity with this id are found at the moment of the click; if the location
    // is gone by then, the click does nothing.
    const auto withLocation = [self, id](auto action) {
        return [self, id, action] {
            LocationsUIController* alive = self.Get();
            LocationsController* controller = alive ? alive->Locations() : nullptr;
            MapController* map = alive ? alive->Map() : nullptr;
            LocationEntity* entity = controller ? controller->GetLocationEntity(id) : nullptr;
            if (entity && map) action(*alive, *map, *entity);
        };
    };
    parameters.ClickButtonRun = withLocation(
        [](LocationsUIController&, MapController& map, LocationEntity& entity) { map.Move(entity, MoveType::Run); });
    parameters.ClickButtonEnter = withLocation(
        [](LocationsUIController&, MapController& map, LocationEntity& entity) { map.EnterLocation(entity); });
    parameters.ClickViewButton = withLocation([](LocationsUIController& ui, MapController& map, LocationEntity& entity) {
        // The id is copied before the selection, so nothing after that call has to read the entity
        // again.
        const std::string key = entity.LocationId();
        map.SelectLocation(entity);
        if (LocationsController* controller = ui.Locations()) {
            std::vector<std::string>& keys = controller->GetModel()->UniqueKeys();
            // The check keeps an id from being listed twice when the location is viewed again.
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        }
    });

    const platform::Vector2 at = location.Position();
    // Without a configured parent the views go under this panel's own transform.
    platform::Transform* modelParent = modelsParent.Get() ? modelsParent.Get() : &GetTransform();
    platform::GameObject* modelObject = platform::Instantiate(*modelViewTemplate, modelParent);
    platform::Transform* cardParent = cardsParent.Get() ? cardsParent.Get() : &GetTransform();
    platform::GameObject* cardObject = platform::Instantiate(*cardTemplate, cardParent);
    LocationMap3DView* model = modelObject ? modelObject->GetComponent<LocationMap3DView>() : nullptr;
    LocationMap2DView* card = cardObject ? cardObject->GetComponent<LocationMap2DView>() : nullptr;
    // A template can load and still lack its view component. Whichever object was made is
    // destroyed, so no half pair stays on the map.
    if (!model || !card) {
        platform::Log::Error("[LocationsUI] The location model or card template lacks its view", this);
        if (modelObject) platform::Destroy(*modelObject);
        if (cardObject) platform::Destroy(*cardObject);
        return nullptr;
    }
    modelObject->SetName(id + "_new_(" + location.PositionText() + ")");
    // The position is set before the views are initialized: the locked look passes it to the
    // shader, and the card's first placement projects it onto the screen.
    modelObject->GetTransform().SetLocalPosition({at.x, at.y, 0});
    cardObject->SetName(id + "_new");
    cardObject->GetTransform().SetLocalPosition({at.x, at.y, 0});

    // The model goes first, because the card's Initialize may ask it for the locked look, which
    // needs the swapper made here.
    model->Initialize(parameters);
    // Without a configured map camera the card is projected through the main camera.
    card->Initialize(parameters, model, mapCamera.Get() ? mapCamera.Get() : platform::Camera::main(), id);
    // Drags that start on a card move the map.
    if (platform::ScrollRect* scroll = ScrollView())
        cardObject->AddComponent<pointer::ScrollViewCanvasBinder>().Initialize(*scroll);
    models_[id] = model;
    cards_[id] = card;
    return modelObject;
}

// A value of -1 means that there is no marker. The slot is passed by reference and reset even when
// the indicator panel is gone, so a second call does nothing.
void LocationsUIController::RemoveMarker(std::int32_t& marker) {
    if (marker != -1)
        if (LocationIndicatorUIController* indicators = indicatorController_.Get()) indicators->RemoveIndicator(marker);
    marker = -1;
}

// The stay marker is shown only while the player rests at a location; any other move type just
// removes it. An id without a model changes nothing.
void LocationsUIController::OnCurrentLocationChanged(const CurrentLocationEntity& current) {
    if (!built_) return;
    LocationMap3DView* model = ModelView(current.LocationsId.Id);
    if (!model) return;
    RemoveMarker(stayMarker_);
    if (current.MoveType != MoveType::Stay) return;
    if (LocationIndicatorUIController* indicators = indicatorController_.Get())
        stayMarker_ = indicators->AddIndicator(model->GetGameObject(), IndicatorType::Stay);
}

// The old marker is removed first in every case, so an empty id or one without a model simply
// clears it.
void LocationsUIController::OnDeathLocationChanged(const std::optional<LocationsId>& id) {
    if (!built_) return;
    LocationMap3DView* model = id ? ModelView(id->Id) : nullptr;
    RemoveMarker(deathMarker_);
    if (!model) return;
    if (LocationIndicatorUIController* indicators = indicatorController_.Get())
        deathMarker_ = indicators->AddIndicator(model->GetGameObject(), IndicatorType::Die);
}

// Null when the scroll panel is missing; cards are then made without the component that passes
// their drags on.
platform::ScrollRect* LocationsUIController::ScrollView() const {
    LocationScrollUIController* scroll = scrollController_.Get();
    return scroll ? scroll->ScrollView() : nullptr;
}

// Null stands both for an unknown id and for a card whose object has been destroyed, so callers
// need one check for the two.
LocationMap2DView* LocationsUIController::Card(const std::string& id) const {
    const auto found = cards_.find(id);
    return found == cards_.end() ? nullptr : found->second.Get();
}

LocationMap3DView* LocationsUIController::ModelView(const std::string& id) const {
    const auto found = models_.find(id);
    return found == models_.end() ? nullptr : found->second.Get();
}

// Returns 0 for a location without an entry, unlike the two single markers, which use -1 for none.
std::int32_t LocationsUIController::IndicatorOf(const std::string& id) const {
    const auto found = indicators_.find(id);
    return found == indicators_.end() ? 0 : found->second;
}

}  // namespace game::worldmap
