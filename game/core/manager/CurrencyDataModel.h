#pragma once
// The saved form of the provisions: a plain model the state manager loads and
// writes as CurrencyData. It outlives the game manager, so it keeps its own copy
// and, while a currency controller's data handler is linked, mirrors it: a load
// reaches the handler, a save reads the handler's current value.

#include "framework/models/Model.h"
#include "framework/state/IDataHandler.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class CurrencyDataModel : public framework::Model, public framework::IDataHandler<CurrencyData> {
    HF_TYPE_BODY(CurrencyDataModel)
public:
    const CurrencyData& Data(framework::DataTag<CurrencyData> = {}) const override;
    void InjectData(CurrencyData data) override;
    void StateUpdated() override {}

    // Hands the loaded data to the handler and follows it from now on; null unlinks
    // and keeps the last value.
    void Link(CurrencyDataHandler* handler);

private:
    mutable CurrencyData data_;
    CurrencyDataHandler* handler_ = nullptr;
};

HF_TYPE(CurrencyDataModel, "Survival.CoreLogic.CurrencyDataModel",
        HF_BASES(framework::Model, framework::ISerializable), .module = "Game")

} // namespace game
