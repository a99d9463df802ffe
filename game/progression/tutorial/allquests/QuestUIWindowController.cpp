/*
 * Opens the quest window on a chosen kind of quest, optionally with one quest picked, or hands
 * over to the daily quests. ShowQuest and SetTabActive settle activeCategory_ and questId_ before
 * they raise OnChangeActive, so a listener reads the current choice. Opening by either way also
 * clears the new-quest badge over the bus.
 */
#include "game/progression/tutorial/allquests/QuestUIWindowController.h"

#include <string>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {
// The kinds the quest window has a tab for.
bool HasTab(QuestType kind) {
    return kind == QuestType::MainPlot || kind == QuestType::Adventurer || kind == QuestType::Raiders;
}
}  // namespace

QuestUIWindowController::~QuestUIWindowController() {
    // The slot is emptied just when it still holds this object, so destroying an old controller
    // does not unregister its successor.
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<QuestUIWindowController>() == this) engine->SetInstance<QuestUIWindowController>(nullptr);
}

QuestUIWindowController* QuestUIWindowController::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<QuestUIWindowController>() : nullptr;
}

void QuestUIWindowController::OnCreated() {
    if (auto* engine = platform::Engine::CurrentOrNull()) engine->SetInstance<QuestUIWindowController>(this);
}

void QuestUIWindowController::Inject() {
    if (auto* controllers = GetControllersManager()) allQuestWindows_ = controllers->Get<AllQuestWindowsController>();
}

void QuestUIWindowController::ShowQuest(QuestType kind, std::optional<std::int64_t> questId) {
    if (!HasTab(kind)) {
        // No caller should ask for one; showing an empty window would look broken.
        platform::Log::Warning("[QuestUIWindow] quest kind " + std::to_string(static_cast<int>(kind)) +
                               " has no tab: the story quests open instead");
        kind = QuestType::MainPlot;
    }
    // The window opens on Main: its Quest toggle resets the kind, so the
    // asked one is set afterwards.
    if (AllQuestWindowsController* windows = allQuestWindows_.Get()) windows->OpenMainTab();
    activeCategory_ = kind;
    // An absent id is stored as well, so a quest picked by an earlier call does not linger.
    questId_ = questId;
    OnChangeActive.Invoke(true);
    ClearNewQuestBadge();
}

void QuestUIWindowController::OpenDailyQuests() {
    // The daily quests sit in the Task tab, so the kind and quest id kept here stay untouched.
    if (AllQuestWindowsController* windows = allQuestWindows_.Get())
        windows->OpenTaskTab();
    else
        platform::Log::Warning("[QuestUIWindow] no all-quest window to open the daily quests in");
}

void QuestUIWindowController::SetTabActive(bool active) {
    if (active) {
        // Opening through the tab starts afresh on the story quests with no quest picked; closing
        // skips this and keeps the last choice.
        activeCategory_ = QuestType::MainPlot;
        questId_.reset();
        ClearNewQuestBadge();
    }
    OnChangeActive.Invoke(active);
}

void QuestUIWindowController::ClearNewQuestBadge() {
    // The count is set to 0 instead of lowered by one, so a single call is enough however many
    // quests were new.
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(NotificationSetEvent(NotificationType::NewQuest, 0));
}

}  // namespace game
