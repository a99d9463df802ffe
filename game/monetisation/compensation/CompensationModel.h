#pragma once
// Whether a player of the older version is owed a reward. That version kept
// its progress loose in the platform store under "Gold", "Reanimator",
// "Experience" and "LVL"; this one keeps PrefsStore's tables in the platform
// store only as one snapshot under "DataPlayerPrefs". So an old save is a
// platform store that holds any of "Experience", "Reanimator" or "Gold" loose
// and no "DataPlayerPrefs" snapshot. Only then are the four old keys read and
// deleted from the platform store, gold and reanimators written through
// PrefsStore, and the old level kept for the claim. Every other first start
// deletes nothing and just marks the compensation as given, so a current save
// (or one whose compensation record was lost) is never touched.
//
// The check runs when the saved data is injected, which the start scene does
// before the game manager's currency section reads its balance. Its writes and
// the record commit together in one save of the platform store.

#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "game/crafting/CompensationRows.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class CompensationModel : public framework::SceneModel,
                          public framework::IDataHandler<CompensationData>,
                          public framework::IBalanceHandler<CompensationConfig> {
    HF_TYPE_BODY(CompensationModel)
public:
    static constexpr const char* kTag = "[Compensation]";
    static constexpr const char* kSnapshotKey = "DataPlayerPrefs";

    const CompensationData& Data(framework::DataTag<CompensationData> = {}) const override { return data_; }
    void InjectData(CompensationData data) override;
    void InjectBalance(std::vector<CompensationConfig> collection) override { configs_ = std::move(collection); }

    // The row with the greatest Level not above the level (the first on ties);
    // Level 0 and RewardID 0 when none qualifies.
    CompensationConfig FindConfig(std::int32_t level) const { return FindConfig(configs_, level); }
    static CompensationConfig FindConfig(const std::vector<CompensationConfig>& rows, std::int32_t level);
    void SetCompensated();
    const std::vector<CompensationConfig>& Configs() const { return configs_; }

    platform::Event<CompensationModel&> OnChanged{platform::EventErrorPolicy::LogAndContinue};

private:
    void RunStartupCheck();

    CompensationData data_;
    std::vector<CompensationConfig> configs_;
};
HF_TYPE(CompensationModel, "Scripts.Compensation.CompensationModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

}  // namespace game
