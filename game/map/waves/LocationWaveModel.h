#pragma once
// The running waves of the world map (saved as LocationWaveData) and the
// scripted waves with their conditions (balance rows). The rows are checked
// when the model initialises: a repeated wave or condition id, a condition
// id that names no row, and two saved waves of one id are logged then, and
// the model keeps the first of each, so nothing later throws on them.
//
// Every change saves at once and raises OnStateChanged; adding and removing
// waves make new entity objects (holders of the old list keep theirs alive).
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/map/waves/WaveRows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// One running wave: a copy of its record, its marker and its progress.
class LocationWaveEntity {
public:
    explicit LocationWaveEntity(WaveSaveData record) : record_(std::move(record)) {}

    const std::string& WaveId() const { return record_.WaveId; }
    const std::string& LocationStart() const { return record_.LocationStart; }
    const std::string& LocationEnd() const { return record_.LocationEnd; }
    WaveKind Model() const { return record_.Model; }
    std::int64_t TimeEnd() const { return record_.TimeEnd; }
    std::int64_t TimeStart() const { return record_.TimeStart; }
    float ValueStart() const { return record_.ValueStart; }
    const WaveSaveData& Record() const { return record_; }

    // Runtime only; None until the wave list is built.
    IndicatorType Indicator = IndicatorType::None;

    // (now - TimeStart) / (TimeEnd - TimeStart) at the game clock's now; not clamped.
    float Progress() const;
    float ProgressAt(std::int64_t nowTicks) const;

private:
    friend class LocationWaveModel;
    WaveSaveData record_;
};

struct WaveConditionEntity {
    std::string ConditionId;
    LocationConditionType ConditionType = LocationConditionType::Lvl;
    std::string Comparer;
    std::int32_t Value = 0;
};

class LocationWaveModel : public framework::SceneModel,
                          public framework::IDataHandler<LocationWaveData>,
                          public framework::IBalanceHandler<LocationWaveConfig>,
                          public framework::IBalanceHandler<WaveConditionConfig> {
    HF_TYPE_BODY(LocationWaveModel)
public:
    using Entities = std::vector<std::shared_ptr<LocationWaveEntity>>;

    const LocationWaveData& Data(framework::DataTag<LocationWaveData>) const override { return data_; }
    void InjectData(LocationWaveData data) override { data_ = std::move(data); }
    void StateUpdated() override {}
    void InjectBalance(std::vector<LocationWaveConfig> rows) override { configs_ = std::move(rows); }
    void InjectBalance(std::vector<WaveConditionConfig> rows) override { conditionRows_ = std::move(rows); }

    platform::Event<LocationWaveModel&> OnStateChanged;

    std::vector<LocationWaveConfig> WaveConfigs() const { return configs_; }
    const Entities& WaveEntities() const { return entities_; }
    const std::vector<WaveConditionEntity>& ConditionEntities() const { return conditions_; }
    const LocationWaveData& Data() const { return data_; }
    // The checked row of the id, or null.
    const LocationWaveConfig* FindConfig(const std::string& waveId) const;
    // The one condition of the id, or null (ids were made unique when loaded).
    const WaveConditionEntity* FindCondition(const std::string& conditionId) const;
    // The ids of a ConditionsID text split at ";" (empty pieces are ids too).
    static std::vector<std::string> SplitConditionIds(const std::string& text);
    // False for a row whose ConditionsID names an id without a condition row.
    bool HasKnownConditions(const LocationWaveConfig& row) const;

    // A record for the row, from now for its TimeWave seconds.
    void StartWave(const LocationWaveConfig& row);
    void AddWave(WaveSaveData record);
    // Removes the record of the id; an unknown id changes nothing.
    void RemoveWave(const std::string& waveId);
    void SetWaveTimeEnd(const std::string& waveId, std::int64_t ticks);

protected:
    void Initialize() override;
    void OnDestroyed() override;

private:
    void CheckRows();
    void Changed(bool rebuild);
    void Rebuild();
    bool IsCoreAlive() const;

    LocationWaveData data_;
    std::vector<LocationWaveConfig> configs_;
    std::vector<WaveConditionConfig> conditionRows_;
    std::vector<WaveConditionEntity> conditions_;
    Entities entities_;
};
HF_TYPE(LocationWaveModel, "Scripts.Map.MVC.Model.Wave.LocationWaveModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
