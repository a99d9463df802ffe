#pragma once
// The pointer on a location: it follows the player at an offset and turns, by
// its yaw only, toward the nearest quest target (QuestTargetController) under
// the key that the first running quest of its list names through its task.
// It shows while there is such a target and a player; its look (a child) is
// what hides, so the view keeps running and shows again when a target comes.
//
// With CheckDistanceToTarget set, coming nearer than ReactDistance to the
// target clears the flag for good.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/views/View.h"
#include "game/progression/quests/targets/QuestTargetController.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {
class QuestManager;
}

namespace game::hud {

class QuestTargetView : public framework::View<QuestTargetController> {
    HF_TYPE_BODY(QuestTargetView)
public:
    platform::Vector3 offset{0, 0, 0};
    bool checkDistanceToTarget = false;
    float reactDistance = 0;
    std::vector<std::int64_t> questIds;
    // What shows and hides; without one the view's own object does.
    platform::WeakRef<platform::GameObject> look;

    bool CheckDistanceToTarget() const { return checkDistanceToTarget; }
    void SetCheckDistanceToTarget(bool value) { checkDistanceToTarget = value; }
    float ReactDistance() const { return reactDistance; }
    void SetReactDistance(float value) { reactDistance = value; }
    void StopDistanceCheck() { checkDistanceToTarget = false; }

    const std::string& TargetKey() const { return targetKey_; }
    platform::Transform* CurrentTarget() const { return target_.Get(); }
    bool Shown() const { return shown_; }

    void RefreshTargetKey();
    bool UpdateVisibility();

    platform::Transform* _playerTransform() const;
    QuestManager* _questManager() const;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnStarted() override { UpdateVisibility(); }
    void LateUpdate() override;

private:
    void SetShown(bool shown);

    std::string targetKey_;
    platform::WeakRef<platform::Transform> target_;
    platform::WeakRef<QuestManager> subscribed_;
    bool shown_ = true;
};
HF_TYPE(QuestTargetView, "Survival.Quests.QuestTargetView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestTargetView, offset, checkDistanceToTarget, reactDistance, questIds, look)

}  // namespace game::hud
