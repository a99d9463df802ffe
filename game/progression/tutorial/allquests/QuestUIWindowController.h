#pragma once
// The all-quest window's Quest tab: which quest kind and which quest the
// quest window shows. Callers (the HUD's quest button, the quest bar, the
// raiders' radio, the quest-complete popup) ask for a kind and optionally a
// quest; the window opens on its Main tab, and the quest window follows
// OnChangeActive and reads ActiveCategory and QuestId.
//
// One per run (it lives with the game core's controllers); Instance is the
// live one, or null once it is destroyed.

#include <cstdint>
#include <optional>

#include "framework/controllers/ModellessController.h"
#include "game/progression/quests/QuestData.h"
#include "game/progression/tutorial/allquests/AllQuestWindowsController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class QuestUIWindowController : public framework::ModellessSceneController {
    HF_TYPE_BODY(QuestUIWindowController)
public:
    ~QuestUIWindowController() override;
    static QuestUIWindowController* Instance();

    void Inject() override;

    QuestType ActiveCategory() const { return activeCategory_; }
    const std::optional<std::int64_t>& QuestId() const { return questId_; }
    AllQuestWindowsController* AllQuestWindows() const { return allQuestWindows_.Get(); }

    // Opens the window on the Main tab with the kind's quests, the quest
    // selected when given. A kind the quest window has no tab for opens the
    // story quests.
    void ShowQuest(QuestType kind, std::optional<std::int64_t> questId = std::nullopt);
    // The daily quest tile: the window's Task tab.
    void OpenDailyQuests();
    // The Quest tab's toggle: on resets to the story quests.
    void SetTabActive(bool active);
    // Closes the quest window alone (the window's own close hides all tabs).
    void Close() { OnChangeActive.Invoke(false); }

    platform::Event<bool> OnChangeActive;

protected:
    void OnCreated() override;

private:
    void ClearNewQuestBadge();

    QuestType activeCategory_ = QuestType::MainPlot;
    std::optional<std::int64_t> questId_;
    platform::WeakRef<AllQuestWindowsController> allQuestWindows_;
};
HF_TYPE(QuestUIWindowController, "Patterns.Scripts.AllQuestWindows.Quest.QuestUIWindowController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

}  // namespace game
