/*
 * Moves map locations between active, expired and cooling down by writing through LocationsModel
 * and then calling the listener lists, so listeners see the finished change. SetUp must come
 * first, because placing needs the grid it builds. From then on Update polls for lifetimes that
 * are over and only reports them; the retiring is done when ExpireLocation is called, which frees
 * the cell and may activate the same location or the story locations again. Window types and
 * values come from the conditions controller, whose change event leads back into
 * ActivateStoryLocations and RefreshWindow.
 */
#include "game/map/locations/LocationsController.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/GameClock.h"
#include "game/map/locations/EventLocationController.h"
#include "game/map/locations/LocationConditionsController.h"
#include "game/map/locations/LocationEvents.h"
#include "game/map/locations/NeighboursNamesAssetsCollection.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {
namespace {

// A tick is 100 nanoseconds, so a lifetime of 90 seconds is 900,000,000 ticks.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr double kCheckInterval = 1.0;
constexpr const char* kNamesAsset = "Map/NeighboursNamesAssetsCollection";
// Children of children are renewed too; the table cannot nest deeper than this.
constexpr int kMaxDepth = 32;

// Empty text counts as blank, since all_of holds for an empty range. The unsigned char parameter
// matters because isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

LocationsController::LocationsController() = default;

// The registry and the bus hold the spawner weakly, so it may simply go with this controller.
LocationsController::~LocationsController() = default;

void LocationsController::Inject() {
    framework::ControllersManager* controllers = GetControllersManager();
    if (!controllers) return;
    if (auto* conditions = controllers->Get<LocationConditionsController>()) conditions_ = conditions;
    // One spawner per map: a second injection keeps the first.
    if (eventLocations_) return;
    eventLocations_ = std::make_unique<EventLocationController>();
    std::array<framework::IController*, 1> batch{eventLocations_.get()};
    // The batch passes a plain pointer; eventLocations_ remains the owner.
    controllers->AddAndStart(batch);
}

void LocationsController::Subscribe() {
    if (eventLocations_) eventLocations_->Subscribe();
    // The flag keeps a repeated Subscribe from adding the listener twice. The spawner is called
    // before this test, so it gets every call.
    if (subscribed_) return;
    if (LocationConditionsController* conditions = conditions_.Get())
        conditions->AddConditionsChanged({this, &LocationsController::OnConditionsChanged});
    subscribed_ = true;
}

void LocationsController::Unsubscribe() {
    if (eventLocations_) eventLocations_->Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    if (LocationConditionsController* conditions = conditions_.Get())
        conditions->RemoveConditionsChanged({this, &LocationsController::OnConditionsChanged});
}

void LocationsController::Update() {
    const double now = platform::Time::timeAsDouble();
    // After a check at 12.3 the next one runs in the first frame later than 13.3. Seconds missed
    // by a long frame are not made up for.
    if (!(nextCheck_ < now) || !GetModel()) return;
    CheckAllExpired();
    nextCheck_ = now + kCheckInterval;
}

void LocationsController::CheckAllExpired() {
    // Expiry listeners run inside this loop, so they may change locations but must not rebuild the
    // model's list.
    for (const auto& location : GetModel()->Locations()) CheckExpired(*location);
}

// Ready means that no lifetime is running and the cooldown is over. A cooldown of 500 passes at
// tick 500, and the -1 written by ClearCooldown passes at once.
bool LocationsController::IsReadyToRespawn(const LocationEntity& location) const {
    return location.ExpireTime() == 0 && location.Cooldown() - GameClock::NowTicksStatic() <= 0;
}

// Scans all rows because exactly one must match; none or two throw. The result is an absolute
// tick, not a duration.
std::int64_t LocationsController::RollExpireTime(const LocationEntity& location) const {
    const LocationsConfig* found = nullptr;
    for (const LocationsConfig& row : GetModel()->Configs()) {
        if (row.LocationId != location.LocationId()) continue;
        if (found) throw platform::InvalidOperationError("Sequence contains more than one matching element");
        found = &row;
    }
    if (!found) throw platform::InvalidOperationError("Sequence contains no matching element");
    const std::int64_t now = GameClock::NowTicksStatic();
    // A generator of its own, so a lifetime moves none of the game's other random draws
    // (loot rolls and fights stay as they were whenever the map opens).
    platform::RandomSource draw(static_cast<std::uint32_t>(std::hash<std::string>{}(location.LocationId())) ^
                                static_cast<std::uint32_t>(now / kTicksPerSecond));
    // A maximum of 0 means a fixed lifetime: minimum 60 and maximum 0 always give now plus
    // 600,000,000 ticks.
    const std::int32_t seconds = found->MaxTimeDestroy == 0 ? found->MinTimeDestroy
                                                            : draw.Range(found->MinTimeDestroy, found->MaxTimeDestroy);
    return now + static_cast<std::int64_t>(seconds) * kTicksPerSecond;
}

// A lifetime already running is kept, so entering a location again does not prolong it.
void LocationsController::EnsureExpireTime(LocationEntity& location) {
    if (location.ExpireTime() < 1) GetModel()->SetExpireTime(location.LocationId(), RollExpireTime(location));
}

// An existing name stays, so a player location keeps its random name until ExpireLocation empties
// it. The localisation key is the name for other types, and also for a player location when the
// name list is missing or empty.
void LocationsController::AssignName(LocationEntity& location) {
    if (!location.Name().empty()) return;
    std::string name = "Destinations_Name/" + location.LocationId();
    if (location.GetLocationType() == LocationType::PlayerLocation) {
        if (const auto* names = platform::Resources::Load<NeighboursNamesAssetsCollection>(kNamesAsset);
            names && !names->names.empty())
            name = names->GetRandomName();
    }
    GetModel()->SetName(location.LocationId(), std::move(name));
}

bool LocationsController::PlaceOnGrid(LocationEntity& location) {
    if (!grid_) return false;
    platform::Vector2 position = location.Position();
    // The configured cell is tried first and wins over a saved position, so a changed table moves
    // the location at its next activation.
    if (const auto fixed = GetModel()->GetConfigCell(location.LocationId())) {
        grid_->Occupy(*fixed, location.LocationId());
        position = grid_->CellToPosition(*fixed);
    } else if (position == platform::Vector2{0, 0}) {
        // Position (0, 0) stands for "not placed", which is what ExpireLocation writes. Only then
        // is a random cell taken.
        const auto cell = grid_->TakeRandomCell(location.LocationId());
        if (!cell) {
            platform::Log::Error("[LocationsController] no free map cell for " + location.LocationId() +
                                 "; it stays inactive");
            return false;
        }
        position = grid_->CellToPosition(*cell);
    } else {
        // An already placed location only claims its cell again; its position stays as saved.
        grid_->Occupy(grid_->PositionToCell(position), location.LocationId());
    }
    GetModel()->SetPosition(location.LocationId(), position);
    return true;
}

// Without a conditions controller every location counts as open.
WindowType LocationsController::GetWindowType(LocationEntity& location) const {
    LocationConditionsController* conditions = conditions_.Get();
    return conditions ? conditions->GetWindowType(location) : WindowType::Way;
}

void LocationsController::RefreshWindow(LocationEntity& location) {
    const WindowType type = GetWindowType(location);
    GetModel()->SetWindowType(location, type);
    // For Way the parameter is left alone, because the travel options arrive through
    // SetWindowParameter.
    if (type != WindowType::Way) {
        LocationConditionsController* conditions = conditions_.Get();
        GetModel()->SetWindowParameter(location, std::any(conditions ? conditions->GetWindowValue(location) : -1));
    }
}

// The stored std::any holds a vector of WayPanelParameters for Way and the condition's value
// otherwise, so a reader must look at the window type before casting. Options passed for a window
// of another type are dropped.
void LocationsController::SetWindowParameter(LocationEntity& location, std::vector<WayPanelParameters> options) {
    if (location.GetWindowType() == WindowType::Way) {
        GetModel()->SetWindowParameter(location, std::any(std::move(options)));
        return;
    }
    LocationConditionsController* conditions = conditions_.Get();
    GetModel()->SetWindowParameter(location, std::any(conditions ? conditions->GetWindowValue(location) : -1));
}

bool LocationsController::Prepare(LocationEntity& location, bool resetCanEnter) {
    // Placing comes first because it is the step that can fail; on failure the name, state and
    // lifetime are still untouched.
    if (!PlaceOnGrid(location)) return false;
    AssignName(location);
    GetModel()->SetWindowType(location, GetWindowType(location));
    const LocationsId id = location.LocationId();
    GetModel()->SetRunValue(id, 0);
    if (resetCanEnter) GetModel()->SetCanEnter(id, false);
    // Zero means that the lifetime has not begun. EnsureExpireTime starts it later, at entry or
    // right after a story activation.
    GetModel()->SetExpireTime(id, 0);
    GetModel()->SetState(id, LocationState::IsActive);
    // The home location is the one that never starts with a new save here.
    GetModel()->SetNewSave(id, id.Id != LocationsId::HomeLocation);
    return true;
}

// Listeners of changed run before those of activated; a failed placement calls neither.
bool LocationsController::ActivateLocation(LocationEntity& location) {
    if (!Prepare(location, true)) return false;
    changed_.Invoke(location);
    activated_.Invoke(location);
    return true;
}

// Unlike ActivateLocation, this keeps the can-enter flag as it is and does not raise activated.
void LocationsController::RenewLocation(LocationEntity& location) {
    if (!Prepare(location, false)) return;
    changed_.Invoke(location);
}

void LocationsController::SetUp() {
    LocationsModel& model = *GetModel();
    const LocationStaticConfig& grid = model.StaticConfig();
    // The grid must exist before the first CheckExpired: a listener that answers with
    // ExpireLocation can activate a location again, and PlaceOnGrid fails without a grid.
    grid_.emplace(grid.GridSize, grid.CellSize);
    for (const auto& location : model.Locations()) {
        CheckExpired(*location);
        if (!IsBlank(location->Config().Position)) {
            if (const auto cell = model.GetConfigCell(location->LocationId())) {
                grid_->Occupy(*cell, location->LocationId());
                model.SetPosition(location->LocationId(), grid_->CellToPosition(*cell));
            }
        } else if (location->State() != LocationState::IsNotActive && location->Position() != platform::Vector2{0, 0}) {
            // A location already on the map keeps its cell from others.
            grid_->Occupy(grid_->PositionToCell(location->Position()), location->LocationId());
        }
        // Event locations are passed over here, even when they are ready.
        if (location->GetLocationType() != LocationType::EventLocation && IsReadyToRespawn(*location))
            ActivateLocation(*location);
    }
    // A second pass, so that windows are worked out and listeners told after every location has
    // been through placing and activation.
    for (const auto& location : model.Locations()) {
        RefreshWindow(*location);
        changed_.Invoke(*location);
    }
}

// Raises expired without changing anything, so the event repeats at each poll until the location
// is retired or altered. A location marked NotClickable is reported even with time left, provided
// its lifetime has begun. Otherwise an expire time of 1000 is reported from tick 1000 on. Home and
// resource locations are never reported.
void LocationsController::CheckExpired(LocationEntity& location) {
    if (location.LocationId() == LocationsId::HomeLocation) return;
    if (location.ExpireTime() == 0 || location.State() == LocationState::IsNotActive) return;
    if (location.GetLocationType() == LocationType::ResourcesLocation) return;
    if (location.State() != LocationState::NotClickable && location.ExpireTime() > GameClock::NowTicksStatic()) return;
    expired_.Invoke(location);
}

void LocationsController::MakeNotClickable(LocationEntity& location) {
    // This state makes the next CheckExpired report the location early if its lifetime is running
    // and its type can expire.
    GetModel()->SetState(location.LocationId(), LocationState::NotClickable);
    GetModel()->SetWindowType(location, WindowType::NoneClick);
    changed_.Invoke(location);
}

void LocationsController::ExpireLocation(LocationEntity& location) {
    LocationsModel& model = *GetModel();
    // The id is copied once and serves all the setters below.
    const LocationsId id = location.LocationId();
    model.SetWindowType(location, WindowType::NoneClick);
    model.SetCanEnter(id, false);
    model.StartCooldown(id);
    model.SetState(id, LocationState::IsNotActive);
    model.SetExpireTime(id, 0);
    // The cell is found from the position, so it must be released before the position is reset.
    // Clearing position and name lets the next activation choose both anew.
    if (grid_) grid_->Release(location.Position());
    model.SetPosition(id, {0, 0});
    model.SetName(id, "");
    // Listeners see the retired location here, before the switch below can bring it back.
    changed_.Invoke(location);
    if (model.EventLocation() && *model.EventLocation() == id.Id) model.SetEventLocation(std::nullopt);
    switch (location.GetLocationType()) {
    case LocationType::CommonLocation:
    // These two types return at once: IsReadyToRespawn is not asked, so the cooldown just started
    // does not hold them back.
    case LocationType::ResourcesLocation: ActivateLocation(location); break;
    // The end of an event gives waiting plot and quest locations their chance.
    case LocationType::EventLocation: ActivateStoryLocations(); break;
    default: break;
    }
}

// Activates at most one quest and one plot location, the quest first so that it gets its cell
// first. Their lifetime starts right away, not at the first entry, and a running lifetime keeps
// them from being picked again.
void LocationsController::ActivateStoryLocations() {
    LocationEntity* plot = nullptr;
    LocationEntity* quest = nullptr;
    for (const auto& location : GetModel()->Locations()) {
        const LocationType type = location->GetLocationType();
        if (type != LocationType::PlotLocation && type != LocationType::QuestLocation) continue;
        // A later match replaces an earlier one, so the last ready location of each type is taken.
        if (!IsReadyToRespawn(*location) || GetWindowType(*location) != WindowType::Way) continue;
        (type == LocationType::PlotLocation ? plot : quest) = location.get();
    }
    for (LocationEntity* location : {quest, plot}) {
        if (!location || !ActivateLocation(*location)) continue;
        EnsureExpireTime(*location);
    }
}

void LocationsController::OnConditionsChanged() {
    // Conditions can change before SetUp has built the grid; nothing could be placed then.
    if (!GetModel() || !grid_) return;
    ActivateStoryLocations();
    for (LocationType type : {LocationType::CommonLocation, LocationType::PlayerLocation, LocationType::ResourcesLocation})
        for (LocationEntity* location : GetModel()->OfType(type)) RefreshWindow(*location);
}

// The old location is closed before the new one is handled, so with equal ids and Stay the
// location ends up enterable. While the player is under way neither can be entered. An id without
// a location falls back to home in the model's lookup.
void LocationsController::OnPlayerMoved(const LocationsId& newId, const LocationsId& oldId, MoveType type) {
    LocationsModel& model = *GetModel();
    if (LocationEntity* old = model.GetLocationEntity(oldId)) {
        model.SetCanEnter(old->LocationId(), false);
        changed_.Invoke(*old);
    }
    LocationEntity* destination = model.GetLocationEntity(newId);
    if (!destination) return;
    if (type == MoveType::Stay) {
        model.SetCanEnter(destination->LocationId(), true);
        model.SetRunValue(destination->LocationId(), 0);
    } else {
        model.SetCanEnter(destination->LocationId(), false);
    }
    changed_.Invoke(*destination);
}

void LocationsController::SetRunValue(LocationEntity& location, std::int32_t runValue) {
    LocationsModel& model = *GetModel();
    model.SetRunValue(location.LocationId(), runValue);
    // OnLocationEntered uses up this flag: the next resource location entered renews its children,
    // and later ones do not until a run value is set again.
    model.SetIsNeedRespawnResourcesLocation(true);
    changed_.Invoke(location);
    for (LocationEntity* resource : model.ResourcesLocations()) RefreshWindow(*resource);
    for (LocationEntity* resource : model.ResourcesLocations()) model.SetNewSave(resource->LocationId(), true);
}

void LocationsController::OnLocationEntered(LocationEntity& location) {
    LocationsModel& model = *GetModel();
    const LocationsId id = location.LocationId();
    // Must precede the lifetime test below. After it, a lifetime of 0 is left only on spawned
    // kinds.
    if (!location.IsSpawnedKind()) EnsureExpireTime(location);
    if (LocationConditionsController* conditions = conditions_.Get()) conditions->AddVisited(id);
    bool renewChildren;
    if (location.GetLocationType() == LocationType::ResourcesLocation) {
        renewChildren = model.IsNeedRespawnResourcesLocation();
        model.SetIsNeedRespawnResourcesLocation(false);
    } else {
        renewChildren = id.Id != LocationsId::HomeLocation && location.ExpireTime() == 0;
    }
    model.SetNewSave(id, false);
    changed_.Invoke(location);
    // Done last, after this location's own new-save mark is cleared and its listeners are told.
    if (renewChildren) RenewChildren(id, 0);
}

// Marks the whole subtree for a new save, parents before their children. Direct children are
// handled at depth 0, and the walk stops at depth 32.
void LocationsController::RenewChildren(const LocationsId& id, int depth) {
    if (depth >= kMaxDepth) return;
    // Each level needs its own list, since GetChildren appends and the recursion would otherwise
    // grow the list being looped over.
    std::vector<LocationEntity*> children;
    GetModel()->GetChildren(id, children);
    for (LocationEntity* child : children) {
        GetModel()->SetNewSave(child->LocationId(), true);
        RenewChildren(child->LocationId(), depth + 1);
    }
}

void LocationsController::AnnounceEnterableLocation() {
    ActivateStoryLocations();
    const LocationEntity* enterable = nullptr;
    for (const auto& location : GetModel()->Locations()) {
        if (!location->IsCanEnter() || location->ExpireTime() == 0) continue;
        // At most one location may be enterable with a running lifetime; a second one throws. With
        // none, the event is published with an empty id.
        if (enterable) throw platform::InvalidOperationError("Sequence contains more than one matching element");
        enterable = location.get();
    }
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(OpenSceneLocationEvent(enterable ? std::optional<std::string>(enterable->LocationId()) : std::nullopt,
                                            false));
}

std::optional<platform::Vector2> LocationsController::GetPosition(const LocationsId& id) const {
    // The model's lookup falls back to home, so an unknown id gives home's position. Nothing is
    // returned only when there is no model or no home location.
    const LocationEntity* location = GetModel() ? GetModel()->GetLocationEntity(id) : nullptr;
    if (!location) {
        platform::Log::Error("[LocationsController] no location " + id.Id + " for a position");
        return std::nullopt;
    }
    return location->Position();
}

bool LocationsController::IsNotified(const LocationsId& id) const {
    const auto& ids = GetModel()->Notifications().LocationIds;
    return std::find(ids.begin(), ids.end(), id.Id) != ids.end();
}

// The model appends without looking for the id, so marking twice stores it twice; IsNotified tells
// whether it is there.
void LocationsController::MarkNotified(const LocationEntity& location) { GetModel()->SetNotified(location, true); }

} // namespace game
