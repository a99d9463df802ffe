#pragma once
// The saved state of the rate-the-game popup: whether the game counts as
// rated, the earliest time of the next automatic popup at an ordinary
// location (100-ns ticks since 0001-01-01 UTC) and how often it was opened.
// The setters change the record only; it is written at the framework's next
// save of all models. HomeVisited and ShownCount belong to this run alone.

#include <cstdint>

#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct RatePopupData {
    bool RateGame = false;
    // Kept in the record; nothing reads or writes it.
    std::int64_t LastEventShow = 0;
    std::int64_t LastLocationShow = 0;
    std::int32_t NumberImpressions = 0;
};
HF_TYPE(RatePopupData, "Scripts.Map.RatePopupController.Dates.RatePopupData", HF_NO_BASES, .module = "Game")
HF_RECORD(RatePopupData, RateGame, LastEventShow, LastLocationShow, NumberImpressions)

class RatePopupModel : public framework::SceneModel, public framework::IDataHandler<RatePopupData> {
    HF_TYPE_BODY(RatePopupModel)
public:
    // The lowest player level for the automatic popup.
    static constexpr std::int32_t kMinimumLevel = 7;
    // Between two automatic popups at ordinary locations.
    static constexpr platform::TimeSpan kLocationInterval{1, 0, 0, 0};

    const RatePopupData& Data(framework::DataTag<RatePopupData>) const override { return data_; }
    void InjectData(RatePopupData data) override { data_ = data; }
    void StateUpdated() override {}

    bool RateGame() const { return data_.RateGame; }
    void SetRateGame(bool value) { data_.RateGame = value; }
    std::int64_t LastLocationShow() const { return data_.LastLocationShow; }
    void SetLastLocationShow(std::int64_t ticks) { data_.LastLocationShow = ticks; }
    std::int32_t NumberImpressions() const { return data_.NumberImpressions; }
    void SetNumberImpressions(std::int32_t value) { data_.NumberImpressions = value; }

    bool HomeVisited() const { return homeVisited_; }
    void SetHomeVisited(bool value) { homeVisited_ = value; }
    std::int32_t ShownCount() const { return shownCount_; }
    void SetShownCount(std::int32_t value) { shownCount_ = value; }

private:
    RatePopupData data_;
    bool homeVisited_ = false;
    std::int32_t shownCount_ = 0;
};
HF_TYPE(RatePopupModel, "Scripts.Map.RatePopupController.RatePopupModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

}  // namespace game
