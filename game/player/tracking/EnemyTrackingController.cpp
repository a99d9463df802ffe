#include "game/player/tracking/EnemyTrackingController.h"

#include <limits>

#include "game/player/ILocationRoster.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "platform/runtime/Log.h"

namespace game {

EnemyTrackingController::~EnemyTrackingController() = default;

std::vector<TransformPositionData*> EnemyTrackingController::Tracked() const {
    std::vector<TransformPositionData*> out;
    out.reserve(tracked_.size());
    for (const auto& [id, entry] : tracked_) out.push_back(entry.get());
    return out;
}

std::string EnemyTrackingController::GetViewId(std::int32_t typeId) const {
    const EnemyTrackingModel* model = GetModel();
    if (!model || model->Rows().empty()) {
        if (!emptyTableLogged_)
            platform::Log::Warning("[EnemyTrackingController] No EnemyTrackingConfig rows: enemies get no indicator",
                                   this);
        emptyTableLogged_ = true;
        return {};
    }
    for (const EnemyTrackingConfig& row : model->Rows())
        if (row.MobID == typeId) return row.ViewID;
    return model->Rows().front().ViewID;
}

void EnemyTrackingController::Subscribe() {
    added_ = ILocationRoster::EnemyAdded().Connect([this](BaseCharacterController& enemy) { OnEnemyAdded(enemy); });
    removed_ =
        ILocationRoster::EnemyRemoved().Connect([this](BaseCharacterController& enemy) { OnEnemyRemoved(enemy); });
}

void EnemyTrackingController::Unsubscribe() {
    added_.Disconnect();
    removed_.Disconnect();
}

void EnemyTrackingController::Initialize() {
    if (ILocationRoster* location = ILocationRoster::Current())
        for (const auto& enemy : location->Enemies())
            if (BaseCharacterController* live = enemy.Get()) Add(*live);
}

void EnemyTrackingController::OnEnemyAdded(BaseCharacterController& enemy) { Add(enemy); }

void EnemyTrackingController::Add(BaseCharacterController& enemy) {
    const std::int32_t id = enemy.GetGameObject().GetInstanceID();
    // Announced again (before initialisation, or twice): one entry.
    if (IsKnown(id)) return;
    untracked_.emplace(id, std::make_shared<TransformPositionData>(enemy.GetTransform(), id, enemy.TypeId));
}

void EnemyTrackingController::OnEnemyRemoved(BaseCharacterController& enemy) {
    const std::int32_t id = enemy.GetGameObject().GetInstanceID();
    if (auto found = tracked_.find(id); found != tracked_.end()) {
        const Entry entry = found->second;
        tracked_.erase(found);
        TrackingStopped(*entry);
        return;
    }
    untracked_.erase(id);
}

void EnemyTrackingController::DropDestroyed() {
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        if (it->second->Alive()) {
            ++it;
            continue;
        }
        const Entry entry = it->second;
        it = tracked_.erase(it);
        TrackingStopped(*entry);
    }
    std::erase_if(untracked_, [](const auto& item) { return !item.second->Alive(); });
}

bool EnemyTrackingController::IsTrackable(platform::Vector3 enemy, platform::Vector3 player) {
    if (platform::Vector3::Distance(enemy, player) > TrackingDistance) return false;
    return platform::NavMesh::CalculatePath(enemy, player, std::numeric_limits<std::int32_t>::max(), path_) &&
           path_.status == platform::NavMeshPathStatus::PathComplete;
}

void EnemyTrackingController::Update() {
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    DropDestroyed();
    const platform::Vector3 at = player->GetTransform().Position();
    for (const auto& [id, entry] : untracked_) {
        if (!IsTrackable(entry->Position(), at)) continue;
        becameTracked_.push_back(entry);
        tracked_.emplace(id, entry);
        TrackingStarted(*entry);
    }
    for (const auto& [id, entry] : tracked_) {
        if (IsTrackable(entry->Position(), at)) continue;
        becameUntracked_.push_back(entry);
        untracked_.emplace(id, entry);
        TrackingStopped(*entry);
    }
    for (const Entry& entry : becameUntracked_) tracked_.erase(entry->InstanceId);
    for (const Entry& entry : becameTracked_) untracked_.erase(entry->InstanceId);
    becameTracked_.clear();
    becameUntracked_.clear();
}

void EnemyTrackingController::OnDestroy() {
    added_.Disconnect();
    removed_.Disconnect();
    std::map<std::int32_t, Entry> tracked;
    tracked.swap(tracked_);
    for (const auto& [id, entry] : tracked) TrackingStopped(*entry);
    untracked_.clear();
}

} // namespace game
