#pragma once
// The daily reward window: one cell per day of the streak, a claim button, a
// double button (the upgraded reward, for an advert, through the upgrade
// preview) and, on the next day to open, the countdown to the day boundary.
// It closes by its close button or a tap outside its panel (the full-screen
// background behind the panel is a button), since it can open by itself.
// The streak's rules belong to DailyRewardController; the window reads its
// days, calls its operations in a fixed order and refreshes.
//
// A day is collected once: a claim, or a late or repeated doubling from the
// advert, for a day the controller no longer offers changes nothing (logged).
//
// The component sits on the window's object, which is inactive while closed;
// Instance is the window that woke last, cleared when it is destroyed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/progression/dailyreward/DailyRewardTypes.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class GameObject;
}

namespace framework {
class EventManager;
}

namespace game {
class DailyRewardController;
struct DailyRewardCycleRestartedEvent;
struct DailyRewardAppearedEvent;
struct DoubleDailyRewardEvent;
}

namespace game::hud {

class DailyRewardDayCell;
class ItemTooltipView;
class JumpPopupAnimator;
class RewardDayPopup;
class SimplePopup;
class UpgradeRewardController;

class DailyRewardWindow : public platform::Behaviour {
    HF_TYPE_BODY(DailyRewardWindow)
public:
    static constexpr const char* kWindowId = "DailyReward";

    platform::WeakRef<JumpPopupAnimator> jump;
    std::vector<platform::WeakRef<DailyRewardDayCell>> cells;
    platform::WeakRef<SimplePopup> simplePopup;
    platform::WeakRef<platform::Button> claimButton;
    platform::WeakRef<platform::Button> doubleButton;
    platform::WeakRef<UpgradeRewardController> preview;
    platform::WeakRef<RewardDayPopup> rewardDayPopup;
    platform::WeakRef<platform::GameObject> background;
    platform::WeakRef<ItemTooltipView> tooltip;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Button> outsideButton;

    static DailyRewardWindow* Instance();

    void Open();
    void Close();
    void Refresh();
    // Every cell from the controller's days, basic rewards.
    void UpdateState();
    void Collect(const DailyRewardDayState* day);
    void OnDoubleButton();
    void ShowTooltip(const std::string& title, const std::string& message, platform::Vector3 position);
    void CloseTooltip();

    const DailyRewardDayState* CurrentDay() const;
    const std::optional<DailyRewardInfo>& CurrentReward() const { return currentReward_; }
    const std::optional<DailyRewardInfo>& UpgradeReward() const { return upgradeReward_; }
    bool Claimed() const { return claimed_; }
    bool IsOpen() const { return isOpen_; }

    // Tests: the controller the window drives instead of the game's.
    void SetController(DailyRewardController* controller) { override_ = controller; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    DailyRewardController* Controller() const;
    DailyRewardDayCell* CellOf(std::int32_t index) const;
    void SetDay(const DailyRewardDayState* day);
    void OnClaimButton();
    void OnCloseButton();
    void OnDouble(const DoubleDailyRewardEvent& e);
    void OnCycleRestarted(const DailyRewardCycleRestartedEvent& e);
    void OnDayUpdated(const DailyRewardAppearedEvent& e);
    void Unsubscribe();

    DailyRewardController* override_ = nullptr;
    std::optional<std::int32_t> currentIndex_;
    std::optional<DailyRewardInfo> currentReward_;
    std::optional<DailyRewardInfo> upgradeReward_;
    bool claimed_ = false;
    bool isOpen_ = false;
    bool hearsDayUpdates_ = false;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(DailyRewardWindow, "Survival.UI.DailyReward.DailyRewardWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DailyRewardWindow, jump, cells, simplePopup, claimButton, doubleButton, preview, rewardDayPopup, background,
          tooltip, closeButton, outsideButton)

}  // namespace game::hud
