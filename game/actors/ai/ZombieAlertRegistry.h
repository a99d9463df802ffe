#pragma once
// The melee AIs of one location scene. When one of them starts a chase before
// it has spotted the player, its neighbours within AlertRadius whose path to
// the player is shorter than PlayerDistanceLimit spot the player with it.
//
// Entries are weak: an AI that is gone reads as empty and is skipped, and
// dead or gone entries are dropped after every alert.

#include <cstdint>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "framework/models/EmptyModel.h"
#include "platform/codec/Record.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MeleeEnemyAI;

class ZombieAlertRegistry : public framework::SceneController<framework::EmptyModel> {
    HF_TYPE_BODY(ZombieAlertRegistry)
public:
    ~ZombieAlertRegistry() override;

    std::int32_t AlertRadius = 20;
    std::int32_t PlayerDistanceLimit = 100;

    static ZombieAlertRegistry* Instance() { return instance_.Get(); }

    // Appends; the same AI may be listed twice.
    void Register(MeleeEnemyAI& ai);
    // Every listed AI within AlertRadius of the alerting one (itself included)
    // whose path to the player is below PlayerDistanceLimit spots the player.
    void AlertNearby(const platform::Transform& alerting);
    // Drops dead and destroyed entries.
    void Prune();
    const std::vector<platform::WeakRef<MeleeEnemyAI>>& Entries() const { return entries_; }

protected:
    void OnCreated() override;

private:
    static platform::WeakRef<ZombieAlertRegistry> instance_;
    std::vector<platform::WeakRef<MeleeEnemyAI>> entries_;
};
HF_TYPE(ZombieAlertRegistry, "Survival.Enemies.ZombieAlertRegistry",
        HF_BASES(framework::SceneController<framework::EmptyModel>), .module = "Game")
HF_RECORD(ZombieAlertRegistry, AlertRadius, PlayerDistanceLimit)

} // namespace game
