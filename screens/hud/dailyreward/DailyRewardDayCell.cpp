/*
 * Draws one day of the reward streak and plays its claim fill. Set takes the day's state and
 * paints the label, icon, count and status styles. On an inactive object it only stores the day,
 * and OnEnable paints it later. PlayClaimAnimation starts a fill that Update advances each frame,
 * and holding the cell asks the owning window for a tooltip.
 */
#include "screens/hud/dailyreward/DailyRewardDayCell.h"

#include <algorithm>
#include <string>

#include "game/items/IItemBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationParamsManager.h"
#include "platform/localization/Localize.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/dailyreward/DailyRewardWindow.h"
#include "screens/hud/widgets/HoldPressButton.h"

namespace game::hud {

void DailyRewardDayCell::Awake() {
    if (auto* hold = GetGameObject().GetComponent<HoldPressButton>()) {
        hold->AddHeld({this, &DailyRewardDayCell::OnHeld});
        hold->AddReleased({this, &DailyRewardDayCell::OnReleased});
    }
}

void DailyRewardDayCell::OnDestroy() {
    if (auto* hold = GetGameObject().GetComponent<HoldPressButton>()) {
        // Removal passes the same object and method pairs that Awake added.
        hold->RemoveHeld({this, &DailyRewardDayCell::OnHeld});
        hold->RemoveReleased({this, &DailyRewardDayCell::OnReleased});
    }
}

void DailyRewardDayCell::Init(DailyRewardWindow* window) { window_ = window; }

void DailyRewardDayCell::OnEnable() {
    if (!deferred_) return;
    // Cleared before Set, which raises it again if the object is still not active in the
    // hierarchy.
    deferred_ = false;
    if (day_) {
        // Set writes to day_, so it is given a copy instead of a pointer into the member it
        // overwrites.
        const DailyRewardDayState day = *day_;
        Set(&day, upgrade_);
    }
}

void DailyRewardDayCell::Set(const DailyRewardDayState* day, bool upgrade) {
    upgrade_ = upgrade;
    // A null day changes only the upgrade flag; the cell keeps what it shows.
    if (!day) return;
    day_ = *day;
    // While deferred, Day() already returns the new day, but Shown(), Status() and IsDone() still
    // answer for the last one painted.
    if (!GetGameObject().ActiveInHierarchy()) {
        deferred_ = true;
        return;
    }
    // An upgrade asked for on a day that has no upgraded reward falls back to the plain one.
    shown_ = upgrade && day->UpgradedReward ? *day->UpgradedReward : day->Reward;
    status_ = day->Status;
    // Index counts from zero: index 0 is labelled 1, index 6 is labelled 7.
    if (platform::LocalizationParamsManager* label = dayLabel.Get()) {
        // Relabel only this label: relabelling through the manager visits every label of the scene.
        label->SetParameterValue(kDayParameter, std::to_string(day->Index + 1), false);
        if (auto* localize = label->GetGameObject().GetComponent<platform::Localize>()) localize->OnLocalize();
    }
    // Single items carry no number: a count of 1 gives an empty text, 5 gives "5".
    if (platform::Text* count = _count.Get()) count->SetText(shown_.Count < 2 ? std::string() : std::to_string(shown_.Count));
    if (platform::Image* icon = _icon.Get())
        icon->overrideSprite = const_cast<platform::Sprite*>(shown_.Item ? shown_.Item->ItemIcon() : nullptr);
    // Disabled and Active days are open, with full alpha and the marker; other statuses are dimmed
    // to dimAlpha, 0.5 by default.
    const bool open = status_ == RewardStatus::Disabled || status_ == RewardStatus::Active;
    if (platform::GameObject* m = marker.Get()) m->SetActive(open);
    if (platform::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(open ? 1.0f : dimAlpha);
    for (const ImageStatusStyle& style : imageStyles) style.Apply(status_);
    for (const ObjectStatusStyle& style : objectStyles) style.Apply(status_);
}

void DailyRewardDayCell::PlayClaimAnimation() {
    // Starting from zero makes a repeated call restart the fill.
    fill_ = 0;
    filling_ = true;
    if (platform::Image* fill = claimFill.Get()) fill->SetFillAmount(0);
    if (platform::GameObject* claimed = claimObject.Get()) claimed->SetActive(true);
}

void DailyRewardDayCell::Update() {
    if (!filling_) return;
    // Progress is a fraction of kClaimSeconds (0.5 s): a frame of 0.125 s adds 0.25, so four such
    // frames fill the image.
    fill_ += platform::Time::deltaTime() / kClaimSeconds;
    if (fill_ >= 1) {
        fill_ = 1;
        filling_ = false;
    }
    if (platform::Image* fill = claimFill.Get()) fill->SetFillAmount(std::clamp(fill_, 0.0f, 1.0f));
}

void DailyRewardDayCell::OnHeld(platform::Vector3 position) {
    DailyRewardWindow* window = window_.Get();
    // A cell that was never painted, or whose reward has no item, has nothing to describe.
    if (!window || !shown_.Item) return;
    window->ShowTooltip(shown_.Item->NameLocalize(), shown_.Item->Description(), position);
}

void DailyRewardDayCell::OnReleased() {
    if (DailyRewardWindow* window = window_.Get()) window->CloseTooltip();
}

}  // namespace game::hud
