/*
 * Caches the player's progress values and compares them with the condition rows of a location to
 * choose its window type. Events from the managers update single values and notify the listeners,
 * while a window query refreshes the whole set when a new frame has begun. The conditions are then
 * tested in their listed order, and the first failure decides. Initialize fills most of the cache
 * and raises the first change notice.
 */
#include "game/map/locations/LocationConditionsController.h"

#include <algorithm>

#include "game/core/GameClock.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/map/locations/IMapQuests.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// Exact comparison is sound for levels and ranks, since a float holds whole numbers up to
// 16,777,216 without rounding.
bool Equal(float a, float b) { return a == b; }
bool NotEqual(float a, float b) { return a != b; }
bool Less(float a, float b) { return a < b; }
bool LessOrEqual(float a, float b) { return a <= b; }
bool Greater(float a, float b) { return a > b; }
bool GreaterOrEqual(float a, float b) { return a >= b; }
bool Always(float, float) { return true; }

// Looked up at each use instead of being kept; null while there is no game core or it has no such
// manager.
IMapQuests* CurrentQuests() {
    GameCore* core = GameCore::Instance();
    return core ? core->FindManager<IMapQuests>() : nullptr;
}

} // namespace

LocationConditionsController::Comparer LocationConditionsController::GetComparer(std::string_view text) {
    if (text == "==") return &Equal;
    if (text == "!=") return &NotEqual;
    if (text == "<") return &Less;
    if (text == "<=") return &LessOrEqual;
    if (text == ">") return &Greater;
    if (text == ">=") return &GreaterOrEqual;
    if (text == "None") return &Always;
    platform::Log::Error("GetComparer comparer not found");
    return &Always;
}

// 19 gives 0, 20 gives 1, 40 gives 2 and 41 gives 1 again: the 2 belongs to exactly 40.
std::int32_t LocationConditionsController::RaiderQuestValue(std::int32_t raiderStatus) {
    if (raiderStatus == 40) return 2;
    return raiderStatus > 19 ? 1 : 0;
}

// The ranks are made for ordering: a row of ">=" and 2 accepts HangGlider and CrossCountryVehicle
// but refuses Moto. A value outside the listed ones ranks as 1.
std::int32_t LocationConditionsController::VehicleRank(TransportType transport) {
    switch (transport) {
    case TransportType::Moto: return 1;
    case TransportType::CrossCountryVehicle: return 3;
    case TransportType::HangGlider: return 2;
    case TransportType::None: return 0;
    }
    return 1;
}

void LocationConditionsController::Subscribe() {
    GameManager* manager = GameManager::Instance();
    // Without a manager the flag stays false, so a later call can still subscribe; once it is set,
    // a repeated call adds no second set of listeners.
    if (!manager || subscribed_) return;
    manager->Radio().OnImprovedRadioChange.Add({this, &LocationConditionsController::OnRadioLevelChanged});
    manager->Raiders().OnRaiderStatusChanged.Add({this, &LocationConditionsController::OnRaiderStatusChanged});
    manager->Transport().OnTransportChanged.Add({this, &LocationConditionsController::OnTransportChanged});
    manager->Experience().OnLevelChanged.Add({this, &LocationConditionsController::OnLevelChanged});
    if (IMapQuests* quests = CurrentQuests())
        quests->QuestStarted().Add({this, &LocationConditionsController::OnQuestStarted});
    subscribed_ = true;
}

void LocationConditionsController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    // Whatever has gone meanwhile has taken its listeners with it.
    if (GameManager* manager = GameManager::Instance()) {
        manager->Radio().OnImprovedRadioChange.Remove({this, &LocationConditionsController::OnRadioLevelChanged});
        manager->Raiders().OnRaiderStatusChanged.Remove({this, &LocationConditionsController::OnRaiderStatusChanged});
        manager->Transport().OnTransportChanged.Remove({this, &LocationConditionsController::OnTransportChanged});
        manager->Experience().OnLevelChanged.Remove({this, &LocationConditionsController::OnLevelChanged});
    }
    if (IMapQuests* quests = CurrentQuests())
        quests->QuestStarted().Remove({this, &LocationConditionsController::OnQuestStarted});
}

// Plot status is not read here; it arrives with the first ReadAll. Listeners are told even when
// there is no manager and the values stay at their defaults.
void LocationConditionsController::Initialize() {
    initialized_ = true;
    if (GameManager* manager = GameManager::Instance()) {
        level_ = manager->Experience().Level();
        vehicleRank_ = VehicleRank(manager->Transport().TravelTransport());
        raiderStatus_ = manager->Raiders().RaiderStatus();
        raiderQuest_ = RaiderQuestValue(raiderStatus_);
        radioLevel_ = manager->Radio().RadioLvl();
    }
    RaiseChanged();
}

void LocationConditionsController::ReadAll() {
    GameManager* manager = GameManager::Instance();
    // Leaves before the counter, so readings_ counts only readings that took place.
    if (!manager) return;
    ++readings_;
    level_ = manager->Experience().Level();
    raiderStatus_ = manager->Raiders().RaiderStatus();
    raiderQuest_ = RaiderQuestValue(raiderStatus_);
    vehicleRank_ = VehicleRank(manager->Transport().TravelTransport());
    plotStatus_ = manager->Radio().PlotStatus();
    radioLevel_ = manager->Radio().RadioLvl();
}

void LocationConditionsController::OnRadioLevelChanged(std::int32_t) {
    // The level passed with the event is ignored in favour of the manager's own value.
    if (GameManager* manager = GameManager::Instance()) radioLevel_ = manager->Radio().RadioLvl();
    RaiseChanged();
}

void LocationConditionsController::OnRaiderStatusChanged(std::int32_t status) {
    raiderStatus_ = status;
    // The quest value is derived from the status, so both must change together. The radio level is
    // read again here too, before the listeners hear of the change.
    raiderQuest_ = RaiderQuestValue(status);
    if (GameManager* manager = GameManager::Instance()) radioLevel_ = manager->Radio().RadioLvl();
    RaiseChanged();
}

void LocationConditionsController::OnTransportChanged(TransportType transport) {
    vehicleRank_ = VehicleRank(transport);
    RaiseChanged();
}

void LocationConditionsController::OnLevelChanged(std::int32_t level) {
    level_ = level;
    RaiseChanged();
}

void LocationConditionsController::OnQuestStarted(IQuestEntity&) {
    // A quest that starts before Initialize needs no notice of its own, because Initialize raises
    // one.
    if (initialized_) RaiseChanged();
}

bool LocationConditionsController::Passes(const LocationsConditionConfig& row, const LocationEntity& location,
                                          WindowType& failed) const {
    const Comparer compare = GetComparer(row.Comparer);
    const auto value = static_cast<float>(row.Value);
    // Set before the test, so it holds a window even when the row passes; it means something only
    // after a false result.
    failed = row.Window;
    switch (row.ConditionType) {
    case LocationConditionType::Lvl: return compare(static_cast<float>(level_), value);
    case LocationConditionType::Vehicle: return compare(static_cast<float>(vehicleRank_), value);
    case LocationConditionType::RadioLvl: return compare(static_cast<float>(radioLevel_), value);
    case LocationConditionType::RaiderQuest: return compare(static_cast<float>(raiderQuest_), value);
    case LocationConditionType::PlotQuest: return compare(static_cast<float>(plotStatus_), value);
    case LocationConditionType::Quest: {
        const IMapQuests* quests = CurrentQuests();
        // The value is the quest's id here and the row's comparer plays no part.
        return quests && quests->IsQuestCompleted(row.Value);
    }
    case LocationConditionType::QuestActive: {
        const IMapQuests* quests = CurrentQuests();
        if (!quests) return false;
        // A location whose expire time lies ahead passes whatever quests are active, so it does
        // not close when its quest ends early.
        if (GameClock::NowTicksStatic() < location.ExpireTime()) return true;
        const std::vector<std::int64_t> active = quests->ActiveQuestIds();
        // One matching id is enough. With no active quest the result is false whatever the
        // comparer, even for "None".
        return std::any_of(active.begin(), active.end(), [&](std::int64_t id) {
            return compare(static_cast<float>(id), value);
        });
    }
    case LocationConditionType::CurrentEnergy: {
        // Lack of energy gives None instead of the window named in the row. Without a manager the
        // energy counts as 0.
        failed = WindowType::None;
        GameManager* manager = GameManager::Instance();
        return compare(manager ? manager->Energy().Energy() : 0.0f, value);
    }
    case LocationConditionType::ZombieWave: break;
    }
    // The model's check leaves no other kind; a row that slipped through counts as passed.
    platform::Log::Error("[Locations] Condition " + row.ConditionId + " has a kind locations cannot evaluate");
    return true;
}

WindowType LocationConditionsController::GetWindowType(const LocationEntity& location) {
    const auto& conditions = location.Conditions();
    // No condition list means an open way, decided without reading any player value.
    if (!conditions) return WindowType::Way;
    const std::int64_t frame = platform::Time::frameCount();
    // All queries within one frame share a reading; change handlers may still update single values
    // in between. The initial -1 matches no frame number, so the first query always reads.
    if (frame != frame_) {
        frame_ = frame;
        ReadAll();
    }
    const LocationsConditionModel* model = GetModel();
    for (const std::string& id : *conditions) {
        const LocationsConditionConfig* row = model ? model->FindRow(id) : nullptr;
        if (!row) {
            platform::Log::Warning("Location Condition Not Found " + id);
            // A missing row is skipped as if it had passed; without a model that holds for every
            // id, and the result is Way.
            continue;
        }
        WindowType failed = WindowType::None;
        // Order matters: at level 3 with no vehicle, a list of Lvl ">=" 5 and then Vehicle ">=" 1
        // returns the window of the Lvl row, and the Vehicle row is not tested.
        if (!Passes(*row, location, failed)) return failed;
    }
    return WindowType::Way;
}

// Works from the window type already stored in the location and evaluates nothing, so that type
// must be set first. The ids are tried in the location's order, and the first row with that window
// gives its value, for example the 5 of a Lvl ">=" 5 row; -1 means no match, no conditions or no
// model.
std::int32_t LocationConditionsController::GetWindowValue(const LocationEntity& location) const {
    const auto& conditions = location.Conditions();
    const LocationsConditionModel* model = GetModel();
    if (!conditions || !model) return -1;
    for (const std::string& id : *conditions)
        for (const LocationsConditionConfig& row : model->Rows())
            if (row.ConditionId == id && row.Window == location.GetWindowType()) return row.Value;
    return -1;
}

void LocationConditionsController::AddVisited(const std::string& locationId) {
    // Without a model the visit is dropped silently.
    if (LocationsConditionModel* model = GetModel()) model->AddVisited(locationId);
}

} // namespace game
