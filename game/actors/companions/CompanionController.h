#pragma once
// The companion body's link to its live companion: places the body on the
// navigation mesh beside the player and starts its appearance, forwards move
// commands and hits, and kills the body when its companion is gone.
//
// Placing retries every frame until a complete path from the player to a
// point SpawnDistance away is found; the body waits unseen meanwhile.

#include <memory>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}

namespace game {

class CompanionAI;
class ICompanion;
struct CompanionMoveCommand;
struct DamageInfo;

class CompanionController : public platform::Behaviour {
    HF_TYPE_BODY(CompanionController)
public:
    float SpawnDistance = 3;

    CompanionAI* AI();
    std::shared_ptr<ICompanion> Companion() const { return companion_; }
    void SetCompanion(std::shared_ptr<ICompanion> companion) { companion_ = std::move(companion); }
    bool IsAlive() const;

    void Setup(std::shared_ptr<ICompanion> companion);
    void TakeDamage(const DamageInfo& info);
    void Die();
    void OnMoveCommand(const CompanionMoveCommand& command);
    // True once SetupPosition has placed the body for the last setup.
    bool Placed() const { return placed_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine SetupRoutine();
    platform::Routine SetupPosition();
    static framework::EventManager* Bus();

    platform::WeakRef<CompanionAI> ai_;
    bool aiLooked_ = false;
    std::shared_ptr<ICompanion> companion_;
    platform::RoutineHandle setup_;
    bool placed_ = false;
    bool subscribed_ = false;
};
HF_TYPE(CompanionController, "Survival.Companions.CompanionController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(CompanionController, SpawnDistance)

} // namespace game
