#pragma once
// The quest-complete popup: a completed quest whose row asks for the popup
// plays the "QuestComplete" state with the quest's goal title and its
// mentor's portrait; a tap opens the quest window on that quest (the story
// quests when none completed yet). The animation's last event hides it.
//
// The quest manager announces every completion twice; each announcement
// shows the popup again for the same quest.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/progression/tutorial/allquests/QuestUIWindowController.h"
#include "platform/animation/Animator.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/rewards/RewardIconCatalog.h"

namespace game {
class IQuestEntity;
class QuestManager;
}  // namespace game

namespace game::hud {

class QuestCompleteUIController : public framework::UIPanel,
                                  public framework::IControllerHandler<QuestUIWindowController> {
    HF_TYPE_BODY(QuestCompleteUIController)
public:
    static constexpr const char* kShownMessage = "OnQuestCompleteShown";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<QuestUIWindowController>(*this);
    }

    // The shipped catalogue when not set.
    const RewardIconCatalog* iconCatalog = nullptr;
    platform::WeakRef<platform::Image> mentorImage;
    platform::WeakRef<platform::Text> titleText;
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Animator> animator;
    std::string animatorState = "QuestComplete";

    QuestManager* GetQuestManager() const;
    const std::optional<QuestType>& RememberedKind() const { return kind_; }
    const std::optional<std::int64_t>& RememberedId() const { return questId_; }

    void OnQuestComplete(IQuestEntity& quest, QuestType kind);
    void OnClick();
    // The animation's end.
    void OnQuestCompleteShown() { SetActive(false); }
    static void RegisterMessages();

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    void StopListening();
    const RewardIconCatalog* Catalog() const;

    std::optional<QuestType> kind_;
    std::optional<std::int64_t> questId_;
    platform::Connection completed_;
    platform::WeakRef<platform::Button> listened_;
};
HF_TYPE(QuestCompleteUIController, "Patterns.Scripts.AllQuestWindows.QuestCompleteUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(QuestCompleteUIController, framework::UIPanel, iconCatalog, mentorImage, titleText, button,
                  animator, animatorState)

}  // namespace game::hud
