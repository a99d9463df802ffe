#pragma once
// Which of the location's enemies can reach the player: within
// TrackingDistance and joined to the player by a complete path on the
// navigation mesh. It keeps the enemies in two tables, tracked and untracked
// (an id is in one of them at most), moves them between the tables every frame
// while the player exists, and raises TrackingStarted and TrackingStopped on
// each move. The HUD turns these into edge indicators.
//
// An enemy announced twice keeps one entry; an enemy destroyed without being
// announced is dropped (with TrackingStopped when tracked), and so is every
// tracked enemy when the controller goes, so no view follows a dead entry.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/player/tracking/EnemyTrackingModel.h"
#include "game/player/tracking/TransformPositionData.h"
#include "platform/codec/Record.h"
#include "platform/nav/NavMeshTypes.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class BaseCharacterController;

class EnemyTrackingController : public framework::SceneController<EnemyTrackingModel> {
    HF_TYPE_BODY(EnemyTrackingController)
public:
    using Entry = std::shared_ptr<TransformPositionData>;

    float TrackingDistance = 30.0f;

    ~EnemyTrackingController() override;

    // The tracked enemies in table order.
    std::vector<TransformPositionData*> Tracked() const;
    bool IsTracked(std::int32_t instanceId) const { return tracked_.count(instanceId) != 0; }
    bool IsKnown(std::int32_t instanceId) const { return IsTracked(instanceId) || untracked_.count(instanceId) != 0; }
    // The ViewID of the type's row, else of the first row; empty without rows.
    std::string GetViewId(std::int32_t typeId) const;
    bool IsTrackable(platform::Vector3 enemy, platform::Vector3 player);

    platform::Event<TransformPositionData&> TrackingStarted;
    platform::Event<TransformPositionData&> TrackingStopped;

    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;
    void Update() override;

protected:
    void OnDestroy() override;

private:
    void OnEnemyAdded(BaseCharacterController& enemy);
    void OnEnemyRemoved(BaseCharacterController& enemy);
    void Add(BaseCharacterController& enemy);
    void DropDestroyed();

    std::map<std::int32_t, Entry> tracked_;
    std::map<std::int32_t, Entry> untracked_;
    std::vector<Entry> becameTracked_;
    std::vector<Entry> becameUntracked_;
    platform::NavMeshPath path_;
    platform::Connection added_;
    platform::Connection removed_;
    mutable bool emptyTableLogged_ = false;
};
HF_TYPE(EnemyTrackingController, "Scripts.EnemyTracking.Controllers.EnemyTrackingController",
        HF_BASES(framework::SceneController<EnemyTrackingModel>), .module = "Game")
HF_RECORD(EnemyTrackingController, TrackingDistance)

} // namespace game
