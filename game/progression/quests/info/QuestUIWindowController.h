#pragma once
// Which quest kind and which quest the quest window shows. Callers (the HUD's
// quest button, the raiders' radio) ask for a kind and optionally a quest;
// the window follows OnChangeActive and reads ActiveCategory and QuestId.
// The all-quest window's other tabs are not built yet, so asking for a quest
// only opens the quest window itself.
//
// One per run (it lives with the game core's controllers); Instance is the
// live one, or null.

#include <cstdint>
#include <optional>

#include "framework/controllers/ModellessController.h"
#include "game/progression/quests/QuestData.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class QuestUIWindowController : public framework::ModellessSceneController {
    HF_TYPE_BODY(QuestUIWindowController)
public:
    ~QuestUIWindowController() override;
    static QuestUIWindowController* Instance();

    QuestType ActiveCategory() const { return activeCategory_; }
    const std::optional<std::int64_t>& QuestId() const { return questId_; }

    // Opens the window on the kind's tab, with the quest selected when given.
    void ShowQuest(QuestType kind, std::optional<std::int64_t> questId = std::nullopt);
    // The window's tab toggle: on resets to the story quests.
    void SetTabActive(bool active);
    // The window's close button.
    void Close() { OnChangeActive.Invoke(false); }

    platform::Event<bool> OnChangeActive;

protected:
    void OnCreated() override;

private:
    void ClearNewQuestBadge();

    QuestType activeCategory_ = QuestType::MainPlot;
    std::optional<std::int64_t> questId_;
};
HF_TYPE(QuestUIWindowController, "Patterns.Scripts.AllQuestWindows.Quest.QuestUIWindowController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

}  // namespace game
