/*
 * Points a marker at the nearest target of a running quest. Changes to the active quests refresh
 * targetKey_, and LateUpdate looks up the nearest target for that key every frame, shows or hides
 * the look, then places the pointer by the player and turns it. The key is therefore only as fresh
 * as the last quest change, while the target follows the player's movement.
 */
#include "screens/hud/QuestTargetView.h"

#include <algorithm>

#include "game/core/GameCore.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/progression/quests/QuestManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"

namespace game::hud {

platform::Transform* QuestTargetView::_playerTransform() const {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    return player ? &player->GetTransform() : nullptr;
}

QuestManager* QuestTargetView::_questManager() const {
    GameCore* core = GameCore::Instance();
    return core ? core->FindManager<QuestManager>() : nullptr;
}

void QuestTargetView::Subscribe() {
    if (QuestManager* quests = _questManager()) {
        quests->AddActiveQuestsChanged({this, &QuestTargetView::RefreshTargetKey});
        subscribed_ = quests;
    }
    // The event reports later changes only, so quests already active are picked up here.
    RefreshTargetKey();
}

void QuestTargetView::Unsubscribe() {
    // Removes the listener from the manager it was added to, which the weak reference yields only
    // while it is alive.
    if (QuestManager* quests = subscribed_.Get()) quests->RemoveActiveQuestsChanged({this, &QuestTargetView::RefreshTargetKey});
    subscribed_.Reset();
}

void QuestTargetView::RefreshTargetKey() {
    // A key left from a quest no longer running would point at its old
    // targets, so the key is empty unless a listed quest names one now.
    targetKey_.clear();
    const QuestManager* quests = _questManager();
    if (!quests) return;
    for (const IQuestEntity* quest : quests->ActiveQuests()) {
        // The order of the active quests decides, not that of questIds: the first listed quest
        // whose task has a target wins, and one without a target is passed over.
        if (std::find(questIds.begin(), questIds.end(), quest->Data().Id()) == questIds.end()) continue;
        if (const auto* targetable = dynamic_cast<const ITargetable*>(quest->GameTask())) {
            targetKey_ = targetable->Target();
            return;
        }
    }
}

void QuestTargetView::SetShown(bool shown) {
    shown_ = shown;
    if (platform::GameObject* own = look.Get()) {
        // Switches the object only on a real change, as this runs every frame.
        if (own->ActiveSelf() != shown) own->SetActive(shown);
    }
}

bool QuestTargetView::UpdateVisibility() {
    const bool shown = target_.Get() && _playerTransform();
    SetShown(shown);
    return shown;
}

void QuestTargetView::LateUpdate() {
    platform::Transform* player = _playerTransform();
    if (!player) return;
    QuestTargetController* controller = Controller();
    target_ = controller ? controller->FindNearest(targetKey_, player->Position()) : nullptr;
    // Past this point target_ is known to be set, which the unchecked access below relies on.
    if (!UpdateVisibility()) return;
    platform::Transform& pointer = GetTransform();
    pointer.SetLocalPosition(player->Position() + offset);
    const platform::Vector3 from = pointer.Position();
    const platform::Vector3 to = target_.Get()->Position();
    platform::Vector3 direction = to - from;
    const float length = direction.Magnitude();
    // A pointer right on its target has no direction, and dividing by its length would spoil the
    // vector.
    direction = length > 0.00001f ? direction / length : platform::Vector3{0, 0, 0};
    float yaw = platform::Quaternion::LookRotation(direction, platform::Vector3::Up()).EulerAngles().y;
    // Brings the yaw into 0 to 360, so -90 becomes 270.
    if (yaw < 0) yaw += 360.0f;
    // Only the yaw follows the target: the tilt is read back and kept, and the roll is set to 0.
    const float tilt = pointer.LocalEulerAngles().x;
    pointer.SetLocalEulerAngles({tilt, yaw, 0});
    // Works one way: with a reactDistance of 3, a distance of 2.9 clears the flag, and moving off
    // again does not set it here.
    if (checkDistanceToTarget && reactDistance > platform::Vector3::Distance(from, to)) checkDistanceToTarget = false;
}

}  // namespace game::hud
