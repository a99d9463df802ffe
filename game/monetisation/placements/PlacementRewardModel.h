#pragma once
// The player's ads-off flag (bought in the shop): while it is set every
// placement pays without an ad. It is written at once on each change, so a
// restart keeps it.

#include "framework/models/SceneModel.h"
#include "framework/state/IDataHandler.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct PlacementRewardData {
    bool IsDisabledAd = false;
};
HF_RECORD(PlacementRewardData, IsDisabledAd)
HF_TYPE(PlacementRewardData, "Scripts.Ads.Placement.PlacementRewardData", HF_NO_BASES, .module = "Game")

class PlacementRewardModel : public framework::SceneModel, public framework::IDataHandler<PlacementRewardData> {
    HF_TYPE_BODY(PlacementRewardModel)
public:
    const PlacementRewardData& Data(framework::DataTag<PlacementRewardData> = {}) const override { return data_; }
    void InjectData(PlacementRewardData data) override { data_ = data; }
    void StateUpdated() override {}

    void SetDisabledAd(bool disabled);

    platform::Event<> OnSerialize{platform::EventErrorPolicy::LogAndContinue};

private:
    PlacementRewardData data_;
};
HF_TYPE(PlacementRewardModel, "Scripts.Ads.Placement.PlacementRewardModel",
        HF_BASES(framework::SceneModel, framework::ISerializable), .module = "Game")

} // namespace game
