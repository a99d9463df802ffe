#pragma once
// Runs the premium account: premium time arrives as AddPremiumEvent (minutes)
// from the rewards controller. A running premium is extended from the later of
// its end and now, so time granted in the second before an end is noticed is
// not lost; otherwise a new premium starts now. While premium runs every bonus
// row sets its status stat's modifier (and the game manager's experience and
// energy modifiers) to its value; otherwise to 0. About once a second of game
// time an ended premium expires: the bonuses go, the premium lot's purchase
// count is reset so it can be bought again, and the offers hear the state.
//
// Times are the trusted time service's UTC time. Premium granted before that
// time is first known is kept in the saved record and applied as soon as it
// is (a start from the zero date would end at the next check); no expiry is
// decided without it. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/controllers/SceneController.h"
#include "game/core/manager/IPremiumAccount.h"
#include "game/monetisation/premium/PremiumAccountModel.h"
#include "game/progression/premium/PremiumAccountState.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct AddPremiumEvent;
struct GameManagerLoadedEvent;
class PurchaseController;
class StatusStatsProvider;

class PremiumAccountController : public framework::SceneController<PremiumAccountModel>,
                                 public IPremiumAccount,
                                 public PremiumAccountState {
    HF_TYPE_BODY(PremiumAccountController)
public:
    static constexpr const char* kTag = "[PremiumAccount]";
    static constexpr const char* kPremiumLotConstant = "IdPremiumLot";

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;
    void Update() override;

    bool IsPremiumActive() const override { return GetModel() && GetModel()->GetData().IsPremiumBought; }
    platform::DateTime PremiumEnd() const override;

    const PremiumAccountData* Data() const { return GetModel() ? &GetModel()->GetData() : nullptr; }
    std::int32_t LastAmount() const { return lastAmount_; }
    platform::DateTime EndTime() const { return PremiumEnd(); }
    // The trusted UTC time, or none before the time service has one.
    std::optional<platform::DateTime> Now() const { return now_(); }
    std::int32_t PremiumLotId() const { return premiumLot_; }

    void OnAddPremium(const AddPremiumEvent& event);
    // Adds premium minutes as a premium reward does.
    void AddPremium(std::int64_t minutes);

    // What the HUD's premium views read (Changed and Extended come with it).
    bool IsPremiumBought() const override { return IsPremiumActive(); }
    std::int64_t PremiumLifeCycle() const override { return PremiumEnd().Ticks(); }
    std::int64_t GetCurrentTime() const override;

    // Seams for tests: the trusted clock, the game time in seconds, and the parts.
    void SetClock(std::function<std::optional<platform::DateTime>()> now) { now_ = std::move(now); }
    void SetGameTime(std::function<double()> seconds) { gameTime_ = std::move(seconds); }
    void Use(StatusStatsProvider* stats, PurchaseController* purchases);
    void SetPremiumLot(std::int32_t lotId) { premiumLot_ = lotId; }

protected:
    void OnDestroy() override;

private:
    void ApplyBonuses();
    void Expire();
    void Start(std::int64_t minutes, platform::DateTime now);
    void PublishState();
    void OnGameManagerLoaded(const GameManagerLoadedEvent& event);

    std::function<std::optional<platform::DateTime>()> now_;
    std::function<double()> gameTime_;
    platform::WeakRef<platform::Object> stats_;
    platform::WeakRef<platform::Object> purchases_;
    std::int32_t premiumLot_ = 0;
    double lastCheck_ = 0;
    std::int32_t lastAmount_ = 0;
    framework::EventManager* subscribed_ = nullptr;
    platform::Connection resetRequested_;
};
HF_TYPE(PremiumAccountController, "Scripts.Shop.Premium.PremiumAccountController",
        HF_BASES(framework::SceneController<PremiumAccountModel>), .module = "Game")

} // namespace game
