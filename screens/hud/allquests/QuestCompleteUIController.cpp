/*
 * Shows a popup for completed quests and opens the quest window when it is tapped. Subscribe
 * connects to the quest manager's completion event and to the button. OnQuestComplete fills the
 * popup and remembers the quest's kind and id, which OnClick later hands to the controller. The
 * animation message bound in RegisterMessages ends the show by hiding the popup.
 */
#include "screens/hud/allquests/QuestCompleteUIController.h"

#include "game/core/GameCore.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/info/MainQuestInfo.h"
#include "platform/assets/Resources.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/runtime/Log.h"
#include <string>
#include "screens/hud/rewards/RewardIconCatalog.h"

namespace game::hud {

QuestManager* QuestCompleteUIController::GetQuestManager() const {
    GameCore* core = GameCore::Instance();
    return core ? core->FindManager<QuestManager>() : nullptr;
}

const RewardIconCatalog* QuestCompleteUIController::Catalog() const {
    // A catalogue set in the field wins over the resource. The caller checks the result for null.
    return iconCatalog ? iconCatalog : platform::Resources::Load<RewardIconCatalog>(RewardIconCatalog::kResource);
}

void QuestCompleteUIController::Subscribe() {
    UIPanel::Subscribe();
    // An existing connection is kept, so Subscribe doesn't double the handler. Without a quest
    // manager the popup stays unconnected until a later Subscribe finds one.
    if (!completed_.Connected())
        if (QuestManager* quests = GetQuestManager())
            completed_ = quests->OnQuestComplete.Connect(
                [this](IQuestEntity& quest, QuestType kind) { OnQuestComplete(quest, kind); });
    if (platform::Button* own = button.Get(); own && !listened_) {
        own->onClick.AddListener(platform::Delegate<void()>(this, &QuestCompleteUIController::OnClick));
        listened_ = own;
    }
}

void QuestCompleteUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    StopListening();
}

void QuestCompleteUIController::OnDestroy() {
    StopListening();
    UIPanel::OnDestroy();
}

void QuestCompleteUIController::StopListening() {
    // The connected lambda holds this, so the connection has to be cut before the view is gone.
    completed_.Disconnect();
    if (platform::Button* own = listened_.Get())
        own->onClick.RemoveListener(platform::Delegate<void()>(this, &QuestCompleteUIController::OnClick));
    listened_.Reset();
}

void QuestCompleteUIController::OnQuestComplete(IQuestEntity& quest, QuestType kind) {
    // A quest without the flag returns before anything is stored, so a tap still leads to the last
    // quest that had a popup.
    if (!quest.Data().isNeedShowMiniPopup) return;
    SetActive(true);
    if (platform::Animator* anim = animator.Get()) anim->Play(animatorState);
    kind_ = kind;
    questId_ = quest.Data().Id();
    // A scoped info: it lets go of the quest's progress notice when it goes.
    const MainQuestInfo info(quest);
    if (platform::Text* title = titleText.Get()) title->SetText(info.GoalTitle());
    // With no catalogue or no icon for the mentor the sprite is cleared, so the portrait of an
    // earlier quest does not linger.
    if (platform::Image* image = mentorImage.Get()) {
        const platform::Sprite* portrait = nullptr;
        const RewardIconCatalog* catalog = Catalog();
        image->sprite = catalog && catalog->TryGetMentorIcon(quest.Data().Mentor(), portrait)
                            ? const_cast<platform::Sprite*>(portrait)
                            : nullptr;
    }
    platform::Log::Info("[QuestComplete] popup for quest " + std::to_string(quest.Data().Id()));
}

void QuestCompleteUIController::OnClick() {
    QuestUIWindowController* controller = GetController();
    if (!controller) controller = QuestUIWindowController::Instance();
    if (!controller) {
        platform::Log::Warning("[QuestComplete] no quest window controller to open", this);
        return;
    }
    // Kind and id are stored together in OnQuestComplete, so a set kind means the id is set too.
    if (kind_)
        controller->ShowQuest(*kind_, questId_);
    else
        controller->ShowQuest(QuestType::MainPlot);
}

// Static because the message is bound for the class, not for one popup;
// RegisterAllQuestScreenComponents calls it.
void QuestCompleteUIController::RegisterMessages() {
    platform::ComponentRegistry::RegisterMessage<QuestCompleteUIController>(
        kShownMessage, &QuestCompleteUIController::OnQuestCompleteShown);
}

}  // namespace game::hud
