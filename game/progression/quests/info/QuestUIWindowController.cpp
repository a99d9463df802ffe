/*
 * Holds the category and quest id to show and tells listeners through OnChangeActive when to look.
 * The controller registers itself with the engine on creation, which is where Instance finds it.
 */
#include "game/progression/quests/info/QuestUIWindowController.h"

#include "framework/events/EventManager.h"
#include "game/core/events/NotificationSetEvent.h"
#include "platform/engine/Engine.h"

namespace game {

QuestUIWindowController::~QuestUIWindowController() {
    // Withdraws only its own registration, so a controller that has since taken the place stays
    // registered.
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

void QuestUIWindowController::ShowQuest(QuestType kind, std::optional<std::int64_t> questId) {
    // Both fields are set before the event, because listeners read them while handling it.
    activeCategory_ = kind;
    questId_ = questId;
    OnChangeActive.Invoke(true);
    ClearNewQuestBadge();
}

void QuestUIWindowController::SetTabActive(bool active) {
    if (active) {
        activeCategory_ = QuestType::MainPlot;
        questId_.reset();
        ClearNewQuestBadge();
    }
    // Turning the tab off keeps the last category and quest id.
    OnChangeActive.Invoke(active);
}

void QuestUIWindowController::ClearNewQuestBadge() {
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(NotificationSetEvent(NotificationType::NewQuest, 0));
}

}  // namespace game
