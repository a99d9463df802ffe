#pragma once
// What the HUD reads of the premium account: whether premium is bought, when
// it ends and the time now (100 ns ticks), and the events that it changed or
// was extended. The shop's premium account controller has it;
// PremiumAccountStandIn, for tests, answers what it is set to.

#include <cstdint>

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PremiumAccountState {
public:
    virtual ~PremiumAccountState() = default;
    virtual bool IsPremiumBought() const = 0;
    // The end of premium, in ticks.
    virtual std::int64_t PremiumLifeCycle() const = 0;
    virtual std::int64_t GetCurrentTime() const = 0;

    platform::Event<> Changed{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> Extended{platform::EventErrorPolicy::LogAndContinue};
};

class PremiumAccountStandIn : public framework::ModellessSceneController, public PremiumAccountState {
    HF_TYPE_BODY(PremiumAccountStandIn)
public:
    bool IsPremiumBought() const override { return bought_; }
    std::int64_t PremiumLifeCycle() const override { return end_; }
    std::int64_t GetCurrentTime() const override { return now_; }

    // Sets the state and tells the views.
    void Set(bool bought, std::int64_t end, std::int64_t now);
    void Extend(std::int64_t end);

private:
    bool bought_ = false;
    std::int64_t end_ = 0;
    std::int64_t now_ = 0;
};
HF_TYPE(PremiumAccountStandIn, "Survival.Premium.PremiumAccountStandIn",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

}  // namespace game
