#pragma once
// The popup that says where a claimed day's item went: into the bag, or into
// the mail because the bag was full. It shows the day's cell, the bag or the
// mail-box picture with that case's title and message, and the item's name;
// its action button opens the bag (with the character window) or leads to the
// mail box. It listens to the streak's claims from its start until destroyed.
// Each show replaces the buttons' bindings of the one before, so two claims in
// a run act once per press, with the second claim's action.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Localize;
class LocalizationParamsManager;
class Sprite;
}

namespace framework {
class EventManager;
}

namespace game {
class DailyRewardController;
struct DailyRewardClaimedEvent;
struct DailyRewardDayState;
}

namespace game::hud {

class DailyRewardDayCell;
class JumpPopupAnimator;

class RewardDayPopup : public platform::Behaviour {
    HF_TYPE_BODY(RewardDayPopup)
public:
    static constexpr const char* kItemNameParameter = "ItemName";

    platform::WeakRef<platform::GameObject> popup;
    platform::WeakRef<JumpPopupAnimator> jump;
    platform::WeakRef<DailyRewardDayCell> cell;
    platform::WeakRef<platform::GameObject> mailNote;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Button> actionButton;
    platform::WeakRef<platform::Image> image;
    platform::Sprite* mailBoxSprite = nullptr;
    platform::Sprite* inventorySprite = nullptr;
    platform::WeakRef<platform::Localize> title;
    platform::WeakRef<platform::Localize> message;
    platform::WeakRef<platform::LocalizationParamsManager> itemName;
    std::string mailBoxTitleTerm;
    std::string mailBoxMessageTerm;
    std::string inventoryTitleTerm;
    std::string inventoryMessageTerm;

    void Show(const DailyRewardDayState& day, bool isMailBox);
    void Close();
    bool IsShown() const { return shown_; }
    bool ShowsMailBox() const { return mailBox_; }

    void Start() override;
    void OnDestroy() override;

    void SetController(DailyRewardController* controller) { override_ = controller; }

private:
    void OnClaimed(const DailyRewardClaimedEvent& e);
    void Act();
    void Unbind();
    DailyRewardController* override_ = nullptr;
    platform::WeakRef<framework::EventManager> bus_;
    bool shown_ = false;
    bool mailBox_ = false;
};
HF_TYPE(RewardDayPopup, "Survival.UI.DailyReward.RewardDayPopup", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RewardDayPopup, popup, jump, cell, mailNote, closeButton, actionButton, image, mailBoxSprite, inventorySprite,
          title, message, itemName, mailBoxTitleTerm, mailBoxMessageTerm, inventoryTitleTerm, inventoryMessageTerm)

}  // namespace game::hud
