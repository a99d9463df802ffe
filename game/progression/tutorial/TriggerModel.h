#pragma once
// The store of the tutorial's triggers: the TriggerConfig rows, the saved
// TriggerState and one TriggerEntity per row, sharing its record with the
// saved state so that setting a value changes what is saved.
//
// Rows are checked when the model initialises: a second row of an id is
// logged and left out (the first stays); a comparer other than "==", "!=",
// ">=" and "<=" is logged and makes every test of that trigger false. Saved
// records of ids no row names are dropped, unless the table is missing or
// empty (then nothing is pruned). A changed value marks the model; it saves in
// its next Update and when it is destroyed with a live core.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/progression/tutorial/TutorialRows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game::tutorial {

class TriggerModel;

// One trigger at run time: its row and its saved record.
class TriggerEntity {
public:
    TriggerEntity(TriggerConfig config, TriggerModel& model, std::size_t record)
        : config_(std::move(config)), model_(&model), record_(record) {}

    const std::string& Id() const { return config_.Id; }
    const std::string& IsCondition() const { return config_.CollectAllways; }
    const std::string& TriggerType() const { return config_.TriggerType; }
    const std::string& TriggerValue() const { return config_.TriggerValue; }
    const std::string& Comparer() const { return config_.Comparer; }
    // The current value (empty until an event sets it).
    const std::string& Value() const;
    TriggerData& Data() const;

private:
    TriggerConfig config_;
    TriggerModel* model_;
    std::size_t record_;
};

class TriggerModel : public framework::SceneModel,
                     public framework::IDataHandler<TriggerState>,
                     public framework::IBalanceHandler<TriggerConfig> {
    HF_TYPE_BODY(TriggerModel)
public:
    static constexpr const char* kTable = "TriggersConfig";

    const TriggerState& Data(framework::DataTag<TriggerState>) const override { return data_; }
    void InjectData(TriggerState data) override;
    void InjectBalance(std::vector<TriggerConfig> rows) override { rows_ = std::move(rows); }
    void StateUpdated() override {}

    const TriggerState& Data() const { return data_; }
    TriggerState& MutableData() { return data_; }
    const std::vector<TriggerConfig>& Rows() const { return rows_; }
    // Trigger id -> entity, for the rows that were kept.
    const std::map<std::string, std::unique_ptr<TriggerEntity>>& Triggers() const { return triggers_; }
    // The entity of the id, or null.
    const TriggerEntity* Find(const std::string& id) const;
    // The entities of the type (exact text), in the map's order.
    std::vector<TriggerEntity*> GetTriggersByType(const std::string& triggerType) const;
    // Sets the value of every trigger of the type; raises nothing.
    void SetTriggerValue(const std::string& triggerType, const std::string& value);

    // Raised after each save.
    platform::Event<> OnSaved;

    void Update() override;

protected:
    void Initialize() override;
    void OnDestroyed() override;

private:
    void Build();
    void Save();
    bool IsCoreAlive() const;

    TriggerState data_;
    std::vector<TriggerConfig> rows_;
    std::map<std::string, std::unique_ptr<TriggerEntity>> triggers_;
    bool initialized_ = false;
    bool dirty_ = false;
};
HF_TYPE(TriggerModel, "Patterns.Scripts.TutorialSystem.TriggerModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

// The comparer test of a trigger: "==" and "!=" compare the texts; ">=" and
// "<=" compare them as 32-bit integers and are false when either does not
// read; any other comparer is false.
bool IsMet(const std::string& comparer, const std::string& expected, const std::string& current);
bool IsKnownComparer(const std::string& comparer);

}  // namespace game::tutorial
