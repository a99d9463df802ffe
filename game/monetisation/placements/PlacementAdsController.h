#pragma once
// Decides, second by second, which placement buttons show, which show their
// cooldown and which hide, and what a tap on one does. Conditions are
// evaluated on every PlacementValueEvent of their kind and once a second for
// the Cooldown kind; a paid reward (PlacementRewardUsedEvent) hides its
// buttons, records the time (written at once) and starts the cooldown.
//
// A button stays hidden until its placement's start-up delay (TimeTellActive
// seconds of game time) has passed; a skippable button hides for good
// TimeTillSkip seconds after a tap. A ShowAds or skippable button whose
// placement has no row is disabled at initialisation (logged) and never shows.
// A tap on a ShowAds button asks for its placement's ad only while the
// placement shows and no ad of it is running, so one placement never pays
// twice for one showing. ShopLotReserved_1 sets the Shop_FreeBox badge.
//
// The game clock is the time service's Unix milliseconds; while it has none
// yet the countdowns read the device's, but a reward's time is recorded only
// against the time service: a reward paid before it has a time keeps its
// placement in full cooldown and is stamped at the first reading (so a reward
// is never recorded at 0, which would mean "never", nor by an untrusted
// clock). Timers run on game time inside Update, so nothing is left running
// when the controller goes. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "framework/controllers/SceneController.h"
#include "game/core/events/GameEvents.h"
#include "game/monetisation/placements/PlacementModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class PlacementRewardController;

enum class PlacementProviderWindow : std::int32_t { WindowResources = 0, WindowStats = 1 };

class PlacementAdsController : public framework::SceneController<PlacementModel> {
    HF_TYPE_BODY(PlacementAdsController)
public:
    static constexpr const char* kCoinsCategory = "Coins";
    static constexpr const char* kExpCategory = "XP";
    static constexpr const char* kDisabledAdsTerm = "Advertisments/Take";
    using Clock = std::function<std::int64_t()>;

    // The game's controller, or null.
    static PlacementAdsController* Current();
    static std::int64_t GameNowMs();

    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;
    void Update() override;

    void OnButtonClicked(std::int32_t idPlacementButton);
    void Evaluate(const PlacementValueEvent& event);
    void OnRewardUsed(const PlacementRewardUsedEvent& event);

    // Tests set the clock and the reward controller; by default the game's.
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    void SetRewardController(PlacementRewardController* rewards) { rewards_ = rewards; }
    bool IsButtonDisabled(std::int32_t id) const { return disabled_.contains(id); }
    // Disables and hides the buttons that open the window (the scene lacks it); answers how many.
    int DisableButtonsOpening(PlacementProviderWindow window);
    bool IsAdRunning(PlacementType type) const { return running_.contains(type); }
    bool IsRewardUnstamped(PlacementType type) const { return unstamped_.contains(type); }
    // The model's button templates and icons; none when the scene set none.
    const PlacementAssetCollection* AssetCollection() {
        PlacementModel* model = GetModel();
        return model ? model->assetCollection.Get() : nullptr;
    }

    // (button, shown); (button, milliseconds of cooldown left); (window, open).
    platform::Event<PlacementButtonEntity&, bool> OnChangeButtonPlacement{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<PlacementButtonEntity&, std::int64_t> OnSetButtonTimePlacement{
        platform::EventErrorPolicy::LogAndContinue};
    platform::Event<PlacementProviderWindow, bool> OnShowPlacementWindowEvent{platform::EventErrorPolicy::LogAndContinue};

protected:
    void OnDestroy() override;

private:
    PlacementRewardController* Rewards() const;
    void RefreshLabels();
    void Badge(PlacementType type, bool shown);
    std::int64_t Now() const { return clock_ ? clock_() : GameNowMs(); }
    // The trusted now: the clock set by a test, else the time service's once it has a time.
    std::optional<std::int64_t> TrustedNow() const;
    void StampPendingRewards();

    Clock clock_;
    PlacementRewardController* rewards_ = nullptr;
    platform::Connection rewardsChanged_;
    float tick_ = 0.0f;
    double elapsed_ = 0.0;
    std::map<std::int32_t, double> revealAt_;
    std::map<std::int32_t, double> skipAt_;
    std::set<std::int32_t> disabled_;
    std::set<PlacementType> running_;
    // Paid before a trusted time was known; stamped at the first reading.
    std::set<PlacementType> unstamped_;
    bool subscribed_ = false;
    bool initialized_ = false;
};
HF_TYPE(PlacementAdsController, "Scripts.Ads.Placement.PlacementAdsController",
        HF_BASES(framework::SceneController<PlacementModel>), .module = "Game")

} // namespace game
