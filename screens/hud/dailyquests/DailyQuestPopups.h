#pragma once
// The daily quest window's two reward popups: the preview of a mark's reward
// not yet reached, and the received popup shared with the mail (its headers
// say which of the two sent it). Closing the received popup recomputes the
// window's badge; its to-mail button also refreshes the mailbox.

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "game/monetisation/shop/ui/RewardsUIElement.h"

namespace game::hud {

class DailyRewardPreviewPopup : public platform::Behaviour {
    HF_TYPE_BODY(DailyRewardPreviewPopup)
public:
    platform::WeakRef<platform::GameObject> root;
    platform::WeakRef<RewardsUIElement> rewardsPanel;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Button> okButton;

    void Show(std::int32_t rewardId);
    void Hide();
    bool IsShown() const;
    void Awake() override;
};
HF_TYPE(DailyRewardPreviewPopup, "Survival.UI.DailyQuests.DailyRewardPreviewPopup", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(DailyRewardPreviewPopup, root, rewardsPanel, closeButton, okButton)

class MailAndDailyQuestNotificationView : public platform::Behaviour {
    HF_TYPE_BODY(MailAndDailyQuestNotificationView)
public:
    platform::WeakRef<platform::GameObject> root;
    platform::WeakRef<RewardsUIElement> rewardsPanel;
    platform::WeakRef<platform::GameObject> dailyQuestHeader;
    platform::WeakRef<platform::GameObject> dailyQuestHeader2;
    platform::WeakRef<platform::GameObject> mailHeader;
    platform::WeakRef<platform::GameObject> mailHeader2;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Button> toMailButton;

    void ShowReward(std::int32_t rewardId);
    void ShowRewards(const std::vector<std::int32_t>& rewardIds);
    void Close();
    void ToMail();
    bool IsShown() const;
    void Awake() override;

private:
    void Open(bool dailyQuest);
};
HF_TYPE(MailAndDailyQuestNotificationView, "Survival.UI.DailyQuests.MailAndDailyQuestNotificationView",
        HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MailAndDailyQuestNotificationView, root, rewardsPanel, dailyQuestHeader, dailyQuestHeader2, mailHeader,
          mailHeader2, closeButton, toMailButton)

}  // namespace game::hud
