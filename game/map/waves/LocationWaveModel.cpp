#include "game/map/waves/LocationWaveModel.h"

#include <algorithm>
#include <set>

#include "framework/core/ArchitectureCore.h"
#include "game/core/GameClock.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;

} // namespace

std::vector<std::string> LocationWaveModel::SplitConditionIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(';', start);
        ids.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return ids;
}

float LocationWaveEntity::ProgressAt(std::int64_t nowTicks) const {
    return static_cast<float>(nowTicks - record_.TimeStart) / static_cast<float>(record_.TimeEnd - record_.TimeStart);
}

float LocationWaveEntity::Progress() const { return ProgressAt(GameClock::NowTicksStatic()); }

void LocationWaveModel::Initialize() {
    framework::SceneModel::Initialize();
    CheckRows();
    Rebuild();
}

void LocationWaveModel::CheckRows() {
    std::set<std::string> seen;
    conditions_.clear();
    for (const WaveConditionConfig& row : conditionRows_) {
        if (!seen.insert(row.ConditionId).second) {
            platform::Log::Error("[LocationWaveModel] condition '" + row.ConditionId + "' has more than one row; the first is used");
            continue;
        }
        conditions_.push_back({row.ConditionId, row.ConditionType, row.Comparer, row.Value});
    }
    seen.clear();
    std::vector<LocationWaveConfig> waves;
    for (LocationWaveConfig& row : configs_) {
        if (!seen.insert(row.WaveID).second) {
            platform::Log::Error("[LocationWaveModel] wave '" + row.WaveID + "' has more than one row; the first is used");
            continue;
        }
        if (!HasKnownConditions(row))
            platform::Log::Error("[LocationWaveModel] wave '" + row.WaveID + "' names a condition without a row in '" +
                                 row.ConditionsID + "'; it never starts");
        waves.push_back(std::move(row));
    }
    configs_ = std::move(waves);
    seen.clear();
    const std::size_t before = data_.Waves.size();
    std::erase_if(data_.Waves, [&](const WaveSaveData& record) {
        if (seen.insert(record.WaveId).second) return false;
        platform::Log::Error("[LocationWaveModel] two saved waves of id '" + record.WaveId + "'; the later is dropped");
        return true;
    });
    if (data_.Waves.size() != before && IsCoreAlive()) Serialize();
}

const LocationWaveConfig* LocationWaveModel::FindConfig(const std::string& waveId) const {
    for (const LocationWaveConfig& row : configs_)
        if (row.WaveID == waveId) return &row;
    return nullptr;
}

const WaveConditionEntity* LocationWaveModel::FindCondition(const std::string& conditionId) const {
    for (const WaveConditionEntity& condition : conditions_)
        if (condition.ConditionId == conditionId) return &condition;
    return nullptr;
}

bool LocationWaveModel::HasKnownConditions(const LocationWaveConfig& row) const {
    if (row.ConditionsID.empty()) return true;
    const std::vector<std::string> ids = SplitConditionIds(row.ConditionsID);
    return std::all_of(ids.begin(), ids.end(), [&](const std::string& id) { return FindCondition(id) != nullptr; });
}

void LocationWaveModel::StartWave(const LocationWaveConfig& row) {
    WaveSaveData record(row.WaveID, row.LocationStart, row.LocationEnd, row.Model, GameClock::NowTicksStatic(), 0, 0);
    record.TimeEnd = GameClock::NowTicksStatic() + static_cast<std::int32_t>(row.TimeWave) * kTicksPerSecond;
    data_.Waves.push_back(std::move(record));
    Changed(true);
}

void LocationWaveModel::AddWave(WaveSaveData record) {
    data_.Waves.push_back(std::move(record));
    Changed(true);
}

void LocationWaveModel::RemoveWave(const std::string& waveId) {
    const auto found = std::find_if(data_.Waves.begin(), data_.Waves.end(),
                                    [&](const WaveSaveData& record) { return record.WaveId == waveId; });
    if (found == data_.Waves.end()) return;
    data_.Waves.erase(found);
    Changed(true);
}

void LocationWaveModel::SetWaveTimeEnd(const std::string& waveId, std::int64_t ticks) {
    for (WaveSaveData& record : data_.Waves)
        if (record.WaveId == waveId) record.TimeEnd = ticks;
    for (const auto& entity : entities_)
        if (entity->WaveId() == waveId) entity->record_.TimeEnd = ticks;
    Changed(false);
}

void LocationWaveModel::Changed(bool rebuild) {
    if (IsCoreAlive()) Serialize();
    OnStateChanged.Invoke(*this);
    if (rebuild) Rebuild();
}

void LocationWaveModel::Rebuild() {
    Entities entities;
    entities.reserve(data_.Waves.size());
    for (const WaveSaveData& record : data_.Waves) entities.push_back(std::make_shared<LocationWaveEntity>(record));
    entities_ = std::move(entities);
}

void LocationWaveModel::OnDestroyed() {
    if (IsCoreAlive()) Serialize();
    framework::SceneModel::OnDestroyed();
}

bool LocationWaveModel::IsCoreAlive() const {
    const framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    return core && GetStateManager() && core->GetStateManager() == GetStateManager();
}

} // namespace game
