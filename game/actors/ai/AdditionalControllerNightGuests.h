#pragma once
// The night guest's behaviour, in place of the melee creature's own step.
// While no complete path to the player exists it walks to the base's doors
// (the next one when a door cannot be walked to) and prowls 2 to 10 from the
// door it aims at; once a complete path exists the creature's own chase and
// attack take over. At daybreak, when told to leave or when the player dies,
// it walks to the farthest of the first four exit points at speed 2.5 and
// vanishes within 2 of it, or at once when the player is 20 or more away.
#include <cstddef>
#include <vector>

#include "game/actors/ai/MeleeEnemyAI.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class NightGuestsControl;

class AdditionalControllerNightGuests : public MeleeEnemyAI {
    HF_TYPE_BODY(AdditionalControllerNightGuests)
public:
    static constexpr float kLeaveSpeed = 2.5f;
    static constexpr float kExitReach = 2.0f;
    static constexpr float kPlayerGone = 20.0f;
    static constexpr float kDoorStop = 0.3f;
    static constexpr float kDoorNear = 5.0f;
    static constexpr float kWanderNear = 3.5f;
    static constexpr float kWanderMin = 2.0f;
    static constexpr float kWanderMax = 10.0f;
    static constexpr float kWanderSquare = 8.0f;
    static constexpr int kWanderAttempts = 500;

    bool leaveNow = false;

    bool Leaving() const { return leaving_; }
    bool Wandering() const { return wandering_; }
    std::size_t DoorIndex() const { return doorIndex_; }
    platform::Vector3 DoorTarget() const { return doorTarget_; }
    platform::Vector3 WanderPoint() const { return wanderPoint_; }
    platform::Vector3 ExitPoint() const { return exitPoint_; }

    void Start() override;
    void Update() override;

protected:
    void UpdateBehaviour() override;

private:
    bool IsNight() const;
    bool PlayerAlive() const;
    void NightStep();
    void Leave();
    void GoToDoor();
    void Wander();
    void UpdateDoorTarget();
    void PickWanderPoint();

    platform::WeakRef<NightGuestsControl> control_;
    std::vector<platform::WeakRef<platform::GameObject>> doors_;
    std::size_t doorIndex_ = 0;
    platform::Vector3 doorTarget_;
    platform::Vector3 wanderPoint_;
    platform::Vector3 exitPoint_;
    bool wandering_ = false;
    bool leaving_ = false;
};
HF_TYPE(AdditionalControllerNightGuests, "Survival.Enemies.AdditionalControllerNightGuests", HF_BASES(MeleeEnemyAI),
        .module = "Game")
HF_RECORD_DERIVED(AdditionalControllerNightGuests, MeleeEnemyAI, leaveNow)

} // namespace game
