#pragma once
// The rewarded-ad placements: the three tables, the saved time of each type's
// last reward and the entities built from both at initialisation (a placement
// per type, its buttons and its display conditions). It stores, looks up and
// computes cooldowns; the placement ads controller decides.
//
// The tables are checked at initialisation and what cannot work is logged
// with the table and row: of two rows (or saved entries) of one type the first
// counts; a condition row whose comparer is unknown or whose parameters are
// not numbers (read in the invariant format) is refused. Cooldowns are
// computed in 64 bits, and a reward time at or before 0 is never recorded. Entries of types that left the table stay in the save untouched.
// Each reward's time is written at once. Entities live as long as the model
// and are built once, so pointers to them stay valid.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/monetisation/placements/PlacementAssetCollection.h"
#include "game/monetisation/placements/PlacementRows.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct PlacementButtonEntity {
    PlacementButtonConfig Config;
    AdsPlacementEntity* Placement = nullptr;  // the placement of its type, or none
    std::string KeyToLocalize;
    // Hidden until its placement's start-up delay has passed, and after a skip.
    bool IsSkipped = true;
    std::int32_t Id() const { return Config.IdPlacementButton; }
};

enum class PlacementComparer { None, Equal, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual, Invalid };

struct PlacementCheck {
    std::vector<float> Parameters;  // empty: always holds
    PlacementComparer Comparer = PlacementComparer::None;
    // Whether the value compared with one of the parameters satisfies the comparer.
    bool Holds(float value) const;
};

struct PlacementConditionEntity {
    PlacementType TypePlacement = PlacementType::PlacementFreeItems;
    PlacementValueType TypeEvent = PlacementValueType::Cooldown;
    PlacementCheck First;
    PlacementCheck Second;
    bool Holds(float value) const { return First.Holds(value) && Second.Holds(value); }
};

class PlacementModel : public framework::SceneModel,
                       public framework::IBalanceHandler<AdsPlacementConfig>,
                       public framework::IBalanceHandler<PlacementButtonConfig>,
                       public framework::IBalanceHandler<PlacementConditionConfig>,
                       public framework::IDataHandler<PlacementModelData> {
    HF_TYPE_BODY(PlacementModel)
public:
    static constexpr const char* kTag = "[Placements]";

    // The templates and icons panels make their buttons from; set in the scene.
    platform::WeakRef<PlacementAssetCollection> assetCollection;

    void InjectBalance(std::vector<AdsPlacementConfig> rows) override { placementRows_ = std::move(rows); }
    void InjectBalance(std::vector<PlacementButtonConfig> rows) override { buttonRows_ = std::move(rows); }
    void InjectBalance(std::vector<PlacementConditionConfig> rows) override { conditionRows_ = std::move(rows); }
    const PlacementModelData& Data(framework::DataTag<PlacementModelData> = {}) const override { return data_; }
    void InjectData(PlacementModelData data) override { data_ = std::move(data); }

    // Parses one ";"-separated parameter list and comparer; none for text that cannot work.
    static std::optional<PlacementCheck> ParseCheck(const std::string& parameters, const std::string& comparer);

    std::vector<AdsPlacementEntity>& Placements() { return placements_; }
    const std::vector<AdsPlacementEntity>& Placements() const { return placements_; }
    std::vector<PlacementButtonEntity>& Buttons() { return buttons_; }
    const std::vector<PlacementConditionEntity>& Conditions() const { return conditions_; }
    bool IsInitialized() const { return initialized_; }

    AdsPlacementEntity* FindPlacement(PlacementType type);
    PlacementButtonEntity* FindButton(std::int32_t id);
    // Milliseconds until the type may pay again at nowMs: negative once over,
    // hugely negative for a type never rewarded; none without a placement row.
    std::optional<std::int64_t> GetCooldownRemainingMs(PlacementType type, std::int64_t nowMs) const;
    // Records the type's reward at timeMs and writes the record.
    void SetLastTime(PlacementType type, std::int64_t timeMs);
    // False for an id without a button.
    bool SetButtonSkipped(std::int32_t id, bool skipped);

    platform::Event<> OnSerialize{platform::EventErrorPolicy::LogAndContinue};

    void Initialize() override;

private:
    AdsPlacementSaveData* Entry(PlacementType type);
    void Save();

    std::vector<AdsPlacementConfig> placementRows_;
    std::vector<PlacementButtonConfig> buttonRows_;
    std::vector<PlacementConditionConfig> conditionRows_;
    PlacementModelData data_;
    std::vector<AdsPlacementEntity> placements_;
    std::vector<PlacementButtonEntity> buttons_;
    std::vector<PlacementConditionEntity> conditions_;
    bool initialized_ = false;
};
HF_TYPE(PlacementModel, "Scripts.Ads.Placement.PlacementModel", HF_BASES(framework::SceneModel, framework::ISerializable),
        .module = "Game")
HF_RECORD(PlacementModel, assetCollection)

} // namespace game
