#pragma once
// The HUD's quest bar: the current story quests, completed ones first, then
// the running ones by priority, highest first (the quest window lists the
// lowest first; the bar puts the most pressing on top). Each entry is a clone
// of the window's goal line. The toggle button slides the bar in and out
// through its animator ("QuestBarShow" / "QuestBarHide") and tells the bus
// "HUDQuestButton" with "show" or "hide"; the open button opens the quest
// window on the story quests.
//
// It repaints when enabled and on every quest start, completion and
// collection. The bar owns the quest infos its entries show: a repaint shows
// the new infos before it drops the old ones. The quest window controller is
// taken when the bar is created, and looked up again on a click when there was
// none then (the bar may wake before the game core's controllers).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/progression/quests/IQuestInfo.h"
#include "game/progression/tutorial/allquests/QuestUIWindowController.h"
#include "platform/animation/Animator.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/quests/QuestWindowGoalInfoController.h"

namespace game {
class IQuestEntity;
class QuestManager;
}  // namespace game

namespace game::hud {

class RewardIconCatalog;

class QuestBarController : public platform::Behaviour {
    HF_TYPE_BODY(QuestBarController)
public:
    static constexpr const char* kShowState = "QuestBarShow";
    static constexpr const char* kHideState = "QuestBarHide";
    static constexpr const char* kToggleEventName = "HUDQuestButton";
    static constexpr const char* kWindowId = "Quest";

    // The shipped catalogue when not set.
    const RewardIconCatalog* iconCatalog = nullptr;
    platform::WeakRef<platform::GameObject> container;
    platform::WeakRef<platform::Button> toggleButton;
    platform::WeakRef<platform::Button> openButton;
    platform::WeakRef<QuestWindowGoalInfoController> entryTemplate;
    std::int32_t entriesCount = 1;
    platform::WeakRef<platform::Animator> animator;
    // The name the open button's press is announced under.
    std::string buttonType = "Quest";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Repaint();
    void Toggle();
    void OpenQuests();

    bool IsShown() const { return shown_; }
    const std::vector<platform::WeakRef<QuestWindowGoalInfoController>>& Entries() const { return entries_; }

private:
    QuestUIWindowController* WindowController() const;
    void Fill(std::size_t& next, IQuestEntity& quest, std::vector<std::unique_ptr<IQuestInfo>>& infos);

    QuestManager* questManager_ = nullptr;
    platform::WeakRef<QuestUIWindowController> windowController_;
    std::vector<platform::WeakRef<QuestWindowGoalInfoController>> entries_;
    std::vector<std::unique_ptr<IQuestInfo>> infos_;
    std::vector<IQuestEntity*> inProgress_;
    platform::Connection started_, completed_, collected_;
    platform::WeakRef<platform::Button> listenedToggle_, listenedOpen_;
    bool shown_ = true;
};
HF_TYPE(QuestBarController, "Survival.UI.Quests.QuestBarController", HF_BASES(platform::Behaviour), .module = "Screens")
HF_RECORD(QuestBarController, container, toggleButton, openButton, entryTemplate, entriesCount, animator, buttonType)

}  // namespace game::hud
