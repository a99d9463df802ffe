/*
 * Shows, fills and hides the reward preview and the received popup. Each switches its root object,
 * or the component's own object when no root is set, and turns it on before filling the rewards
 * panel. Both buttons of the received popup go through Close, so the badge is refreshed whichever
 * one is pressed.
 */
#include "screens/hud/dailyquests/DailyQuestPopups.h"

#include "game/loot/mail/MailBoxStateController.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "game/progression/dailyquests/DailyQuestNotificationController.h"
#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {
namespace {

// A reference that is unset or gone is skipped, so each header is optional.
void Show(const platform::WeakRef<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* go = object.Get()) go->SetActive(shown);
}

platform::GameObject& RootOf(const platform::WeakRef<platform::GameObject>& root, platform::GameObject& own) {
    platform::GameObject* go = root.Get();
    return go ? *go : own;
}

}  // namespace

void DailyRewardPreviewPopup::Awake() {
    // Either button hides the popup, and an unset one is passed over.
    for (auto* button : {closeButton.Get(), okButton.Get()})
        if (button) button->onClick.AddListener(std::function<void()>([this] { Hide(); }));
}

void DailyRewardPreviewPopup::Show(std::int32_t rewardId) {
    RootOf(root, GetGameObject()).SetActive(true);
    if (RewardsUIElement* panel = rewardsPanel.Get()) panel->InitializeReward(rewardId, -1);
}

void DailyRewardPreviewPopup::Hide() { RootOf(root, GetGameObject()).SetActive(false); }

bool DailyRewardPreviewPopup::IsShown() const { return root.Get() && root.Get()->ActiveInHierarchy(); }

void MailAndDailyQuestNotificationView::Awake() {
    if (platform::Button* button = closeButton.Get())
        button->onClick.AddListener(std::function<void()>([this] { Close(); }));
    if (platform::Button* button = toMailButton.Get())
        button->onClick.AddListener(std::function<void()>([this] { ToMail(); }));
}

void MailAndDailyQuestNotificationView::Open(bool dailyQuest) {
    RootOf(root, GetGameObject()).SetActive(true);
    // The last opening may have left the other pair on: after mail rewards, a quest reward must
    // not show the mail headers too. So all four go off before one pair comes on.
    for (auto* header : {&dailyQuestHeader, &dailyQuestHeader2, &mailHeader, &mailHeader2}) Show(*header, false);
    Show(dailyQuest ? dailyQuestHeader : mailHeader, true);
    Show(dailyQuest ? dailyQuestHeader2 : mailHeader2, true);
}

void MailAndDailyQuestNotificationView::ShowReward(std::int32_t rewardId) {
    Open(true);
    if (RewardsUIElement* panel = rewardsPanel.Get()) panel->InitializeReward(rewardId, -1);
}

// A list of rewards opens under the mail headers, while ShowReward, with its single id, opens
// under the quest ones.
void MailAndDailyQuestNotificationView::ShowRewards(const std::vector<std::int32_t>& rewardIds) {
    Open(false);
    if (RewardsUIElement* panel = rewardsPanel.Get()) panel->ShowOfferRewards(rewardIds, -1);
}

void MailAndDailyQuestNotificationView::Close() {
    // The popup still closes when there is no notification controller.
    if (auto* badge = CoreController<DailyQuestNotificationController>()) badge->Refresh();
    RootOf(root, GetGameObject()).SetActive(false);
}

void MailAndDailyQuestNotificationView::ToMail() {
    // Closing first means the popup is hidden and the badge refreshed before the mailbox change is
    // raised. Without a mailbox controller the button is a plain close.
    Close();
    if (auto* mail = CoreController<MailBoxStateController>()) mail->RaiseChanged();
}

bool MailAndDailyQuestNotificationView::IsShown() const { return root.Get() && root.Get()->ActiveInHierarchy(); }

}  // namespace game::hud
