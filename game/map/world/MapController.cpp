/*
 * Ties the map's controllers together around one saved pair, the current location and the move
 * type, which MoveTo rewrites for departures, arrivals and cancelled trips alike. Inject fetches
 * the other controllers, Subscribe hooks their events and so has to come after it, and Initialize
 * settles a saved trip, a start at home or a death before raising Started. The wave named by
 * kPlayerMove times a trip: its end comes back through OnWaveFinished and turns the move type to
 * Stay. The other controllers are held as weak references and tested at each use.
 */
#include "game/map/world/MapController.h"

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/GameClock.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/locations/loader/HomeStartMark.h"
#include "game/map/locations/LocationConditionsController.h"
#include "game/map/locations/LocationsController.h"
#include "game/map/popups/MapDieController.h"
#include "game/map/travel/MapEnterController.h"
#include "game/map/travel/MapMoveController.h"
#include "game/map/travel/PathController.h"
#include "game/map/waves/LocationWaveController.h"
#include "game/map/world/MapEvents.h"
#include "game/player/death/PlayerDeathController.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "ui/windows/ToggleWindowEvent.h"

namespace game {
namespace {

// Straight-line distance between the two map positions. Both the trip options and the cost of
// running the rest of a walk are worked out from it.
float Distance(const LocationEntity& a, const LocationEntity& b) { return (a.Position() - b.Position()).Magnitude(); }

// A negative value means the number is not known and drops out of the text: Lvl with 5 gives
// "Reach level 5 to go there", with -1 "Reach level to go there".
std::string RefusalText(WindowType type, std::int32_t value) {
    // The leading space belongs to the number, so leaving the number out leaves no double space.
    const std::string number = value >= 0 ? " " + std::to_string(value) : std::string();
    switch (type) {
    case WindowType::Lvl: return "Reach level" + number + " to go there";
    case WindowType::RadioLvl: return "Upgrade the radio to level" + number + " to go there";
    case WindowType::Vehicle: return "You need a vehicle to go there";
    // Every branch has to return some text, because TripCannotArrive reads an empty refusal as an
    // open way.
    default: return "This place is not open yet";
    }
}

} // namespace

// Without a controllers manager the references stay unset, and Initialize then returns before it
// raises Started.
void MapController::Inject() {
    framework::ControllersManager* controllers = GetControllersManager();
    if (!controllers) return;
    waves_ = controllers->Get<LocationWaveController>();
    locations_ = controllers->Get<LocationsController>();
    path_ = controllers->Get<PathController>();
    move_ = controllers->Get<MapMoveController>();
    enter_ = controllers->Get<MapEnterController>();
    // The death controller is optional: a map without it marks no death location.
    die_ = dynamic_cast<MapDieController*>(controllers->Find(platform::TypeOf<MapDieController>()));
    // Taken from its own singleton, not from the controllers manager like the others.
    playerDeath_ = PlayerDeathController::Instance();
    // May end up null as well; TripRefusal then passes -1 and the text carries no number.
    conditions_ = dynamic_cast<LocationConditionsController*>(
        controllers->Find(platform::TypeOf<LocationConditionsController>()));
}

// The flag keeps a repeated call from adding the handlers twice. A controller that is absent now
// gets no handler later either, since the flag is set all the same.
void MapController::Subscribe() {
    if (subscribed_) return;
    if (LocationsController* locations = locations_.Get())
        locations->AddLocationExpired({this, &MapController::OnLocationExpired});
    if (LocationWaveController* waves = waves_.Get()) waves->WaveFinished.Add({this, &MapController::OnWaveFinished});
    // The move controller and, below, the death controller both report to MoveTo, so a change of
    // place takes the same path whoever caused it.
    if (MapMoveController* move = move_.Get()) move->Moved.Add({this, &MapController::MoveTo});
    if (MapEnterController* enter = enter_.Get())
        enter->LocationEntered.Add({this, &MapController::OnLocationEntered});
    if (MapDieController* die = die_.Get()) {
        die->Moved.Add({this, &MapController::MoveTo});
        die->DeathLocationChanged.Add({this, &MapController::OnDeathLocationChanged});
    }
    if (PlayerDeathController* death = playerDeath_.Get()) death->AddRevived({this, &MapController::OnPlayerRevived});
    subscribed_ = true;
}

// Mirrors Subscribe: a handler added there needs its removal here, with the same object and
// method. Controllers that are already gone are skipped.
void MapController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (LocationsController* locations = locations_.Get())
        locations->RemoveLocationExpired({this, &MapController::OnLocationExpired});
    if (LocationWaveController* waves = waves_.Get()) waves->WaveFinished.Remove({this, &MapController::OnWaveFinished});
    if (MapMoveController* move = move_.Get()) move->Moved.Remove({this, &MapController::MoveTo});
    if (MapEnterController* enter = enter_.Get())
        enter->LocationEntered.Remove({this, &MapController::OnLocationEntered});
    if (MapDieController* die = die_.Get()) {
        die->Moved.Remove({this, &MapController::MoveTo});
        die->DeathLocationChanged.Remove({this, &MapController::OnDeathLocationChanged});
    }
    if (PlayerDeathController* death = playerDeath_.Get())
        death->RemoveRevived({this, &MapController::OnPlayerRevived});
}

// Without the wave or the locations controller the map never counts as started: the flag stays
// false and Started is not raised.
void MapController::Initialize() {
    LocationWaveController* waves = waves_.Get();
    LocationsController* locations = locations_.Get();
    if (!waves || !locations) return;
    // The provider stays with the wave controller, so it holds the locations weakly and answers
    // with no position once they are gone.
    waves->SetPositionProvider([weak = platform::WeakRef<LocationsController>(locations)](const LocationsId& id) {
        LocationsController* alive = weak.Get();
        return alive ? alive->GetPosition(id) : std::nullopt;
    });
    // Tells the steps below whether a saved trip still holds; whoever ends the trip has to clear
    // it.
    bool travelling = waves->FindWave(kPlayerMove) != nullptr;
    locations->SetUp();
    // The game started at home since the map last saw the player: a stay
    // elsewhere (the place last entered) and a trip home are over, the player
    // is home. A trip elsewhere goes on, as a trip goes on while the game is shut.
    if (HomeStartMark::IsSet()) {
        // Used up even when nothing changes below, so the next start of the map does not act on
        // the same mark again.
        HomeStartMark::Set(false);
        const LocationsId home(LocationsId::HomeLocation);
        const auto trip = waves->FindWave(kPlayerMove);
        const bool tripHome = trip && trip->LocationEnd() == home;
        // With no trip and a saved place other than home, the player is put home. With a trip to
        // another place both halves are false and the trip goes on.
        if (tripHome || (!trip && GetModel()->CurrentLocation().Id != home.Id)) {
            const std::string was = tripHome ? "on the way home" : "at " + GetModel()->CurrentLocation().Id;
            platform::Log::Info("[Map] The game started at home: the player stands there, no longer " + was);
            if (tripHome) waves->GetModel()->RemoveWave(kPlayerMove);
            // Clearing the flag lets the placement step below run; it is skipped for a trip that
            // is still under way.
            travelling = travelling && !tripHome;
            // Written straight to the model, so a later MoveTo to home finds the id unchanged and
            // does not count a visit.
            GetModel()->SetCurrentLocation(home);
        }
    }
    // A saved trip to a place that is gone or shut would never end and would
    // keep every other trip waiting: the player is put back where it started.
    if (travelling && TripCannotArrive()) {
        // CancelTrip has already put the player back, so a MoveTo below for that same place does
        // not raise its visit count again.
        CancelTrip();
        travelling = false;
    }
    // A trip that goes on needs no placing: the model already holds its destination and move type.
    if (!travelling) {
        MapDieController* die = die_.Get();
        if (die && die->TakeUnseenRespawn())
            die->RememberDeath(GetModel()->CurrentLocation());
        else
            MoveTo(GetModel()->CurrentLocation(), MoveType::Stay);
    }
    // Set before the event, so handlers that ask IsStarted get true.
    started_ = true;
    Started.Invoke();
}

// The live counterpart of the respawn branch in Initialize: both end in RememberDeath with the
// saved location, here after the respawns have been marked as seen.
void MapController::OnPlayerRevived() {
    MapDieController* die = die_.Get();
    if (!die) return;
    die->MarkRespawnsSeen();
    die->RememberDeath(GetModel()->CurrentLocation());
}

void MapController::OnLocationEntered(const LocationsId& id) {
    if (MapDieController* die = die_.Get()) die->OnLocationEntered(id);
}

std::optional<LocationsId> MapController::DeathLocation() const {
    MapDieController* die = die_.Get();
    return die ? die->DeathLocation() : std::nullopt;
}

// Keeps the price of switching from walking to running current. Other move types leave at once, so
// the wave is not looked up for them.
void MapController::Update() {
    if (!GetModel() || GetModel()->MoveType() != MoveType::Walk) return;
    LocationWaveController* waves = waves_.Get();
    LocationsController* locations = locations_.Get();
    PathController* path = path_.Get();
    if (!waves || !locations || !path) return;
    const auto wave = waves->FindWave(kPlayerMove);
    if (!wave) {
        // Walk without a wave is a broken state. It is logged and the move type is left alone, so
        // the message comes again with each Update while that lasts.
        platform::Log::Exception(platform::InvalidOperationError("MoveType == Walk, wave == null"));
        return;
    }
    // Both ends come from the wave, not from the model: during a trip the model's current location
    // is already the destination, and the distance would come out as zero.
    LocationEntity* start = locations->GetLocationEntity(wave->LocationStart());
    LocationEntity* destination = locations->GetLocationEntity(wave->LocationEnd());
    if (!start || !destination) return;
    // Calculate gets the whole distance together with the wave's progress, not the distance that
    // is left.
    const PathParameters run = path->Calculate(MoveType::Run, Distance(*start, *destination), wave->Progress());
    // Written only on a change, so an unchanged price does not touch the entity at every update.
    if (run.Value != destination->RunValue()) locations->SetRunValue(*destination, run.Value);
}

// Does not change the model itself; the new place and move type arrive when the move controller
// raises Moved, which leads to MoveTo.
void MapController::Move(LocationEntity& destination, MoveType type) {
    if (MapMoveController* move = move_.Get()) move->Move(destination, type, GetModel()->CurrentLocation());
}

// Serves departure and arrival alike. An id without an entity returns before anything is changed
// or published.
void MapController::MoveTo(const LocationsId& id, MoveType type) {
    LocationsController* locations = locations_.Get();
    if (!locations) return;
    LocationEntity* entity = locations->GetLocationEntity(id);
    if (!entity) return;
    // Has to be read before the model is written below; both the visit count and OnPlayerMoved
    // depend on the old place.
    const LocationsId previous = GetModel()->CurrentLocation();
    // The visit is counted at departure. With a count of 3, setting out makes it 4; the arrival
    // calls MoveTo with the same id and Stay, and it remains 4.
    if (id != previous) entity->SetVisitCount(entity->VisitCount() + 1);
    framework::EventManager* bus = GetEventManager();
    if (bus) bus->Publish(VisitCountEventData(entity->VisitCount()));
    // Runs while the model still holds the old place and move type, so the new ones are handed
    // over as arguments.
    locations->OnPlayerMoved(id, previous, type);
    // Each setter saves and raises the model's OnStateChanged, so after the first one listeners
    // see the new place with the old move type.
    GetModel()->SetCurrentLocation(id);
    GetModel()->SetMoveType(type);
    if (bus) bus->Publish(MoveTypeEvent(type));
    // Raised after both setters, so a handler that asks CurrentLocation gets the same pair as the
    // argument.
    CurrentLocationChanged.Invoke(CurrentLocationEntity{id, type});
    PrefsStore::SetString(kLocationNameKey, entity->Name());
}

// Climbs from the location to its parents and returns the first whose window is not Way. For a
// floor that is open itself, in a building that asks for a level, the building is returned.
LocationEntity* MapController::ShutBy(LocationEntity& location) {
    LocationsController* locations = locations_.Get();
    if (!locations) return nullptr;
    LocationEntity* checked = &location;
    // Looks at the location and at most three ancestors, which also ends the climb if parents
    // refer to each other in a circle.
    for (int depth = 0; checked && depth < 4; ++depth) {
        const WindowType type = locations->GetWindowType(*checked);
        if (type != WindowType::Way) {
            // The window value is read for the window type the entity holds.
            locations->GetModel()->SetWindowType(*checked, type);
            return checked;
        }
        const std::string& parent = checked->Config().ParentLocationId;
        // An empty parent id or one without an entity ends the climb, and the way counts as open.
        checked = parent.empty() ? nullptr : locations->GetLocationEntity(LocationsId(parent));
    }
    return nullptr;
}

// ShutBy has to come first, because it stores the window type that both the text and
// GetWindowValue are based on. For a floor the number is the building's when the building is what
// shuts the way.
std::string MapController::TripRefusal(LocationEntity& location) {
    LocationEntity* shut = ShutBy(location);
    if (!shut) return {};
    LocationConditionsController* conditions = conditions_.Get();
    return RefusalText(shut->GetWindowType(), conditions ? conditions->GetWindowValue(*shut) : -1);
}

// False without a trip. Asking is not free of effects: through TripRefusal, ShutBy may update the
// window type of the location that shuts the way.
bool MapController::TripCannotArrive() {
    LocationWaveController* waves = waves_.Get();
    LocationsController* locations = locations_.Get();
    const auto trip = waves ? waves->FindWave(kPlayerMove) : nullptr;
    if (!trip || !locations) return false;
    LocationEntity* destination = locations->GetLocationEntity(trip->LocationEnd());
    // A start without an entity counts too, even when the destination is open.
    return !destination || !locations->GetLocationEntity(trip->LocationStart()) || !TripRefusal(*destination).empty();
}

bool MapController::CancelTrip() {
    LocationWaveController* waves = waves_.Get();
    const auto trip = waves ? waves->FindWave(kPlayerMove) : nullptr;
    if (!trip) return false;
    // Both ids are copied first, since they are read from the wave that is about to be removed.
    const LocationsId start = trip->LocationStart();
    const LocationsId end = trip->LocationEnd();
    // Removed before MoveTo, so listeners told of the move no longer find the trip in the model.
    waves->GetModel()->RemoveWave(kPlayerMove);
    platform::Log::Info("[Map] The trip to " + end.Id + " is called off; back at " + start.Id);
    LocationsController* locations = locations_.Get();
    // MoveTo ignores an id without an entity, which would leave the player at the destination with
    // the old move type; home stands in for such a start.
    MoveTo(locations && locations->GetLocationEntity(start) ? start : LocationsId(LocationsId::HomeLocation),
           MoveType::Stay);
    return true;
}

// The model has held the destination since departure, so arriving only changes the move type.
// Other waves are ignored.
void MapController::OnWaveFinished(const std::string& waveId) {
    if (waveId == kPlayerMove) MoveTo(GetModel()->CurrentLocation(), MoveType::Stay);
}

// A tap is answered in two cases: on another place while the player stays, with trip options, or
// on the destination of a trip once it is no longer active, without them.
void MapController::SelectLocation(LocationEntity& location) {
    LocationsController* locations = locations_.Get();
    PathController* path = path_.Get();
    if (!locations || !path) return;
    const LocationsId current = GetModel()->CurrentLocation();
    const MoveType moving = GetModel()->MoveType();
    const bool isCurrent = location.LocationId() == current.Id;
    // While moving, the current location is the destination, so this picks out the place the
    // player is heading for.
    const bool lostDestination = isCurrent && moving != MoveType::Stay && location.State() == LocationState::IsNotActive;
    if (!lostDestination) {
        if (isCurrent || moving != MoveType::Stay) return;
        LocationEntity* here = locations->GetLocationEntity(current);
        if (!here) return;
        std::vector<WayPanelParameters> options;
        // The last argument is the time left until the location expires, in clock ticks; it is
        // negative once that moment has passed.
        path->BuildOptions(Distance(*here, location), options, location.ExpireTime() - GameClock::NowTicksStatic());
        // The options are stored before the events go out, so handlers of the tap can read them
        // from the location.
        locations->SetWindowParameter(location, std::move(options));
    }
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(LocationSelectEvent(location.LocationId()));
    LocationClicked.Invoke(location);
}

void MapController::EnterLocation(LocationEntity& location) {
    if (MapEnterController* enter = enter_.Get()) enter->EnterLocationById(location.LocationId());
}

void MapController::FocusOnLocation(const LocationsId& id) {
    LocationsController* locations = locations_.Get();
    // Raised even when no position is known; handlers then receive an empty optional and have to
    // allow for it.
    FocusRequested.Invoke(locations ? locations->GetPosition(id) : std::nullopt);
}

void MapController::OpenVehicleCrafting(int) {
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(windows::ToggleWindowEvent("CraftingStandardWindow", -1));
}

LocationEntity* MapController::FindLocation(const LocationsId& id) const {
    LocationsController* locations = locations_.Get();
    return locations ? locations->GetLocationEntity(id) : nullptr;
}

CurrentLocationEntity MapController::CurrentLocation() const {
    return {GetModel()->CurrentLocation(), GetModel()->MoveType()};
}

// During a trip this is the position of the destination, not of the moving player. Throws when the
// location has no position, so call it once the locations are set up.
platform::Vector2 MapController::CurrentPosition() const {
    LocationsController* locations = locations_.Get();
    const auto position = locations ? locations->GetPosition(GetModel()->CurrentLocation()) : std::nullopt;
    if (!position) throw platform::InvalidOperationError("Nullable object must have a value.");
    return *position;
}

// Told to the death controller first, before the location is renewed, shut or expired below.
void MapController::OnLocationExpired(LocationEntity& location) {
    LocationsController* locations = locations_.Get();
    LocationWaveController* waves = waves_.Get();
    if (!locations || !waves) return;
    if (MapDieController* die = die_.Get()) die->OnLocationExpired(location);
    locations->GetModel()->SetNotified(location, false);
    if (const auto trip = waves->FindWave(kPlayerMove)) {
        // The ends of a trip are merely made not clickable, since Update and the arrival in MoveTo
        // still look up their entities.
        if (location.LocationId() == trip->LocationStart() || location.LocationId() == trip->LocationEnd())
            locations->MakeNotClickable(location);
        else
            locations->ExpireLocation(location);
        // Types are not looked at during a trip, so a ResourcesLocation away from the route
        // expires here, while with the player staying it would be renewed.
        return;
    }
    // Common and resource locations are renewed even with the player standing there. Another type
    // is made not clickable under the player and expires elsewhere.
    const LocationType type = location.GetLocationType();
    if (type == LocationType::CommonLocation || type == LocationType::ResourcesLocation)
        locations->RenewLocation(location);
    else if (location.LocationId() == GetModel()->CurrentLocation().Id)
        locations->MakeNotClickable(location);
    else
        locations->ExpireLocation(location);
}

} // namespace game
