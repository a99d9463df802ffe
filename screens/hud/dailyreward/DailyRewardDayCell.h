#pragma once
// One day of the daily reward streak: its number, the reward's icon and count,
// its status look, and the countdown when it is the next day to open. The
// window, the reward-day popup and the upgrade preview all fill cells with Set.
//
// A cell set while its object is inactive keeps the day and shows it as soon
// as it is enabled. Holding the cell shows the reward's tooltip through its
// window.

#include <optional>
#include <vector>

#include "game/progression/dailyreward/DailyRewardTypes.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/dailyreward/StatusStyles.h"

namespace platform {
class CanvasGroup;
class LocalizationParamsManager;
class Text;
}

namespace game::hud {

class DailyRewardWindow;
class HoldPressButton;
class TimerText;

class DailyRewardDayCell : public platform::Behaviour {
    HF_TYPE_BODY(DailyRewardDayCell)
public:
    static constexpr const char* kDayTerm = "DailyReward_Popup/Daily_Label";
    static constexpr const char* kDayParameter = "NumberDay";
    static constexpr float kClaimSeconds = 0.5f;

    platform::WeakRef<platform::LocalizationParamsManager> dayLabel;
    platform::WeakRef<platform::Text> _count;
    platform::WeakRef<platform::Image> _icon;
    platform::WeakRef<platform::GameObject> marker;  // shown for open days only
    platform::WeakRef<platform::CanvasGroup> canvasGroup;
    platform::WeakRef<platform::Image> claimFill;
    platform::WeakRef<platform::GameObject> claimObject;
    platform::WeakRef<TimerText> timer;
    std::vector<ImageStatusStyle> imageStyles;
    std::vector<ObjectStatusStyle> objectStyles;
    float dimAlpha = 0.5f;

    void Init(DailyRewardWindow* window);
    void Set(const DailyRewardDayState* day, bool upgrade);
    void PlayClaimAnimation();
    bool IsDone() const { return status_ == RewardStatus::Missed || status_ == RewardStatus::Recieved; }

    const std::optional<DailyRewardDayState>& Day() const { return day_; }
    bool IsDeferred() const { return deferred_; }
    const DailyRewardInfo& Shown() const { return shown_; }
    RewardStatus Status() const { return status_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHeld(platform::Vector3 position);
    void OnReleased();

    platform::WeakRef<DailyRewardWindow> window_;
    std::optional<DailyRewardDayState> day_;
    bool upgrade_ = false;
    DailyRewardInfo shown_;
    RewardStatus status_ = RewardStatus::Disabled;
    bool deferred_ = false;
    bool filling_ = false;
    float fill_ = 0;
};
HF_TYPE(DailyRewardDayCell, "Survival.UI.DailyReward.DailyRewardDayCell", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DailyRewardDayCell, dayLabel, _count, _icon, marker, canvasGroup, claimFill, claimObject, timer, imageStyles,
          objectStyles, dimAlpha)

}  // namespace game::hud
