/*
 * Keeps the object listed under its keys while enabled: enabling joins the live controller or,
 * without one, queues the marker for its injection.
 */
#include "game/progression/quests/targets/QuestTarget.h"

#include "game/progression/quests/targets/QuestTargetController.h"
#include "platform/engine/GameObject.h"

namespace game {

QuestTargetController* QuestTarget::_controller() const { return QuestTargetController::Instance(); }

void QuestTarget::Join(QuestTargetController& controller) {
    for (const std::string& key : keys) controller.Add(key, GetTransform());
}

void QuestTarget::OnEnable() {
    if (QuestTargetController* controller = _controller())
        Join(*controller);
    else
        QuestTargetController::Queue(*this);
}

void QuestTarget::OnDisable() {
    // The marker may be queued or joined, so both are undone. Keys must not change while it is
    // enabled, or the old marks stay.
    QuestTargetController::Unqueue(*this);
    if (QuestTargetController* controller = _controller())
        for (const std::string& key : keys) controller->Remove(key, GetTransform());
}

}  // namespace game
