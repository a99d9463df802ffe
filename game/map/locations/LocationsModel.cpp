/*
 * Joins each location row with its saved record and optional view row into one entity, and carries
 * changes back into the saved records. Rows and saved data must be injected before Initialize,
 * which repairs the records and then builds the entities over them. Setters for saved fields write
 * the record and call MarkChanged, and Update turns all changes since the last frame into one
 * save. Can-enter, run value and window changes go to the entity and request no save.
 */
#include "game/map/locations/LocationsModel.h"

#include <algorithm>
#include <unordered_set>

#include "framework/core/ArchitectureCore.h"
#include "game/core/GameClock.h"
#include "game/map/locations/LocationRowsCheck.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;

// One shared empty list, so that OfType can return a reference for a type without locations.
const std::vector<LocationEntity*>& NoLocations() {
    static const std::vector<LocationEntity*> none;
    return none;
}

} // namespace

void LocationsModel::InjectBalance(std::vector<LocationsConfig> rows) {
    // The rows are checked against the grid size, so this call may be the one that creates the
    // static config.
    configs_ = CheckLocationRows(std::move(rows), StaticConfig().GridSize);
}

void LocationsModel::InjectBalance(std::vector<LocationViewParametersConfig> rows) {
    viewConfigs_ = CheckViewRows(std::move(rows));
}

const LocationStaticConfig& LocationsModel::StaticConfig() {
    if (!staticConfig_) staticConfig_.emplace();
    return *staticConfig_;
}

// Makes record ids unique, which GetData relies on: it throws on a second match. Records A, B, A
// become A, B with the first A's values. Setting changed_ lets the next Update write the repaired
// list.
void LocationsModel::RepairSavedRecords() {
    const std::string key(platform::TypeOf<LocationData>().fullName);
    std::unordered_set<std::string> seen;
    std::vector<LocationSaveData> kept;
    kept.reserve(data_.Locations.size());
    for (LocationSaveData& record : data_.Locations) {
        if (!seen.insert(record.LocationId).second) {
            platform::Log::Error("[Locations] Saved " + key + " holds a second record of " + record.LocationId +
                                 "; the first is kept");
            changed_ = true;
            continue;
        }
        if (!record.PositionText.empty() && !ParseLocationPosition(record.PositionText)) {
            platform::Log::Error("[Locations] Saved " + key + ": the position '" + record.PositionText + "' of " +
                                 record.LocationId + " does not read; the location counts as not placed");
            // An empty position makes the location count as unplaced, so the rest of its record
            // can be kept.
            record.PositionText.clear();
            changed_ = true;
        }
        kept.push_back(std::move(record));
    }
    data_.Locations = std::move(kept);
}

void LocationsModel::Initialize() {
    framework::SceneModel::Initialize();
    RepairSavedRecords();
    // Every record exists before the first entity points into the list, so the
    // list does not move under the entities.
    for (const LocationsConfig& row : configs_) {
        const bool known = std::any_of(data_.Locations.begin(), data_.Locations.end(),
                                       [&](const LocationSaveData& r) { return r.LocationId == row.LocationId; });
        // Adds records only for rows that have none. A record whose row has left the table stays
        // in the save but gets no entity.
        if (!known) data_.Locations.emplace_back(row.LocationId, row.LocationPrefabView);
    }
    locations_.clear();
    // Cleared together with locations_, because these lists hold plain pointers to the entities
    // owned there.
    byType_.clear();
    // From here on no record may be added to or removed from data_.Locations while the entities
    // live.
    for (const LocationsConfig& row : configs_) {
        auto record = std::find_if(data_.Locations.begin(), data_.Locations.end(),
                                   [&](const LocationSaveData& r) { return r.LocationId == row.LocationId; });
        auto view = std::find_if(viewConfigs_.begin(), viewConfigs_.end(),
                                 [&](const LocationViewParametersConfig& v) { return v.LocationId == row.LocationId; });
        locations_.push_back(
            std::make_unique<LocationEntity>(row, *record, view == viewConfigs_.end() ? nullptr : &*view));
        // The pointer stays valid as locations_ grows, since each entity is allocated on its own.
        byType_[row.LocationType].push_back(locations_.back().get());
    }
}

const std::vector<LocationEntity*>& LocationsModel::OfType(LocationType type) const {
    const auto found = byType_.find(type);
    return found == byType_.end() ? NoLocations() : found->second;
}

// Looks through all records to make sure that exactly one matches. The setters built on it
// therefore throw for an unknown id, where the entity lookups fall back to home.
LocationSaveData& LocationsModel::GetData(const LocationsId& id) {
    LocationSaveData* found = nullptr;
    for (LocationSaveData& record : data_.Locations) {
        if (record.LocationId != id.Id) continue;
        if (found) throw platform::InvalidOperationError("Sequence contains more than one matching element");
        found = &record;
    }
    if (!found) throw platform::InvalidOperationError("Sequence contains no matching element");
    return *found;
}

LocationEntity* LocationsModel::FindHome() const {
    for (const auto& entity : locations_)
        if (entity->LocationId() == LocationsId::HomeLocation) return entity.get();
    return nullptr;
}

// Logs instead of throwing when the id is missing or not unique, and returns home; null means
// there is no home either. SetCanEnter and SetRunValue use this, so with an unknown id they change
// home.
LocationEntity* LocationsModel::GetLocation(const LocationsId& id) const {
    LocationEntity* found = nullptr;
    int count = 0;
    for (const auto& entity : locations_)
        if (entity->LocationId() == id.Id) {
            found = entity.get();
            ++count;
        }
    if (count == 1) return found;
    platform::Log::Error("Can't find " + id.Id);
    platform::Log::Exception(platform::InvalidOperationError(
        count == 0 ? "Sequence contains no matching element" : "Sequence contains more than one matching element"));
    return FindHome();
}

// Takes the first match and, unlike GetLocation, does not look for a second.
LocationEntity* LocationsModel::GetLocationEntity(const LocationsId& id) const {
    for (const auto& entity : locations_)
        if (entity->LocationId() == id.Id) return entity.get();
    platform::Log::Exception(platform::KeyNotFoundError("GetLocationEntity  " + id.Id +
                                                        " not Found; the player is given the home location"));
    return FindHome();
}

// Appends to the buffer without clearing it and returns the same buffer; direct children only.
std::vector<LocationEntity*>& LocationsModel::GetChildren(const LocationsId& id,
                                                         std::vector<LocationEntity*>& buffer) const {
    for (const auto& entity : locations_)
        if (entity->Config().ParentLocationId == id.Id) buffer.push_back(entity.get());
    return buffer;
}

std::optional<GridCell> LocationsModel::GetConfigCell(const LocationsId& id) const {
    const auto row = std::find_if(configs_.begin(), configs_.end(),
                                  [&](const LocationsConfig& r) { return r.LocationId == id.Id; });
    if (row == configs_.end()) throw platform::InvalidOperationError("Sequence contains no matching element");
    const auto cell = ParseLocationPosition(row->Position);
    // No readable position in the row means no fixed cell, which is a normal case; a missing row
    // throws.
    if (!cell) return std::nullopt;
    return GridCell{static_cast<std::int32_t>(cell->x), static_cast<std::int32_t>(cell->y)};
}

// The position is stored as text, in the format that ParseLocationPosition reads.
void LocationsModel::SetPosition(const LocationsId& id, platform::Vector2 position) {
    GetData(id).PositionText = FormatLocationPosition(position);
    MarkChanged();
}

void LocationsModel::SetName(const LocationsId& id, std::string text) {
    GetData(id).Name = std::move(text);
    MarkChanged();
}

void LocationsModel::SetExpireTime(const LocationsId& id, std::int64_t ticks) {
    GetData(id).ExpireTime = ticks;
    MarkChanged();
}

void LocationsModel::StartCooldown(const LocationsId& id) {
    const auto row = std::find_if(configs_.begin(), configs_.end(),
                                  [&](const LocationsConfig& r) { return r.LocationId == id.Id; });
    if (row == configs_.end()) throw platform::InvalidOperationError("Sequence contains no matching element");
    // The end of the cooldown is stored as an absolute tick. A respawn time of 300 seconds adds
    // 3,000,000,000 ticks, too many for a signed 32-bit number, hence the 64-bit sum.
    GetData(id).Cooldown = GameClock::NowTicksStatic() + static_cast<std::int64_t>(row->TimeToRespawn) * kTicksPerSecond;
    MarkChanged();
}

void LocationsModel::ClearCooldown(const LocationsId& id) {
    // -1 lies before any current clock value, so the controller's readiness test sees the cooldown
    // as over.
    GetData(id).Cooldown = -1;
    MarkChanged();
}

void LocationsModel::SetState(const LocationsId& id, LocationState state) {
    LocationSaveData& record = GetData(id);
    // Setting the same state again requests no save.
    if (record.State == state) return;
    record.State = state;
    MarkChanged();
}

void LocationsModel::SetNewSave(const LocationsId& id, bool value) {
    LocationSaveData& record = GetData(id);
    // The visit count restarts only when the flag turns from false to true. With 3 visits, the
    // first true sets it to 0; a repeated true leaves later visits counted.
    if (value && !record.IsNewSave) record.VisitCount = 0;
    record.IsNewSave = value;
    MarkChanged();
}

void LocationsModel::SetEventLocation(const std::optional<LocationsId>& id) {
    data_.EventLocation = id ? std::optional<std::string>(id->Id) : std::nullopt;
    MarkChanged();
}

void LocationsModel::SetIsNeedRespawnResourcesLocation(bool value) {
    data_.IsNeedRespawnResourcesLocation = value;
    MarkChanged();
}

void LocationsModel::SetCanEnter(const LocationsId& id, bool value) {
    if (LocationEntity* entity = GetLocation(id)) entity->SetIsCanEnter(value);
}

void LocationsModel::SetRunValue(const LocationsId& id, std::int32_t value) {
    if (LocationEntity* entity = GetLocation(id)) entity->SetRunValue(value);
}

void LocationsModel::SetWindowType(LocationEntity& entity, WindowType type) {
    entity.SetWindowType(type);
    // Walking is allowed for Way alone. Change the type through this method so that both fields
    // stay in step.
    entity.SetIsCanWalk(type == WindowType::Way);
}

void LocationsModel::SetWindowParameter(LocationEntity& entity, std::any value) {
    entity.SetWindowParameter(std::move(value));
}

void LocationsModel::SetNotified(const LocationEntity& entity, bool value) {
    auto& ids = notifications_.LocationIds;
    // Setting adds an entry each time, while clearing removes only the first one. Neither requests
    // a save.
    if (value) {
        ids.push_back(entity.LocationId());
    } else if (const auto found = std::find(ids.begin(), ids.end(), entity.LocationId()); found != ids.end()) {
        ids.erase(found);
    }
}

void LocationsModel::Save() {
    // Cleared before saving, so a change made by a listener of OnStateChanged marks the model
    // again and is saved by the next Update.
    changed_ = false;
    Serialize();
    OnStateChanged.Invoke(*this);
}

void LocationsModel::Update() {
    if (changed_) Save();
}

void LocationsModel::OnDestroyed() {
    // Saved while the core that loaded the data still runs; at shutdown the
    // core may already be gone, and its last save point has written the data.
    if (IsCoreAlive()) Save();
    framework::SceneModel::OnDestroyed();
}

// Comparing state managers also rules out a core that is running but is not the one this model
// belongs to.
bool LocationsModel::IsCoreAlive() const {
    const framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    return core && GetStateManager() && core->GetStateManager() == GetStateManager();
}

} // namespace game
