#pragma once
// The ventilation generator of a gas room, a trap of its own. Armed, the
// generator runs: the room's fans stand still, its particles emit, the
// blocker lets nobody out. The first time in a visit that the player walks
// into its volume it slams the door behind them, and after the reopen delay
// (3 s) the door opens again (a door that was not open stays shut); its collider then stays off, so the trap closes
// once per visit. Handing it its items disarms it: the fans turn again.
//
// The gas room's harm reads IsRunning and IsTrap for its messages. The
// location record keeps the disarmed flag (IsOpen) and the trapped flag.

#include <vector>

#include "game/locations/traps/TrapObject.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class AudioSource;
class Collider;
class GameObject;
class ParticleSystem;
} // namespace platform

namespace game {

class DoorObject;
class Fan_Bunker;
class SelectionMarkerController;

class FanGenerator : public TrapObject {
    HF_TYPE_BODY(FanGenerator)
public:
    static constexpr float kTrapTriggerDelay = 2.0f;

    // Scene settings.
    std::vector<platform::WeakRef<Fan_Bunker>> fans;
    platform::WeakRef<DoorObject> door;
    float doorReopenDelay = 3.0f;
    // What keeps the player in while the generator runs.
    platform::WeakRef<platform::GameObject> blocker;
    // The volume that springs the room's gas.
    platform::WeakRef<platform::GameObject> trapTrigger;

    // Looks its parts up again among its own object and children: its hum and
    // particles (the first of each), its selection marker and the gas zone it
    // springs (the first smoke harm's object). A part not found keeps what the
    // scene set; the blocker is the scene's alone. Called as it wakes when any
    // of them is missing.
    void LookUpParts();
    SelectionMarkerController* Marker();

    void Arm() override;
    void Disarm() override;
    void SetRunning(bool on);

    bool IsRunning() const { return running_; }
    bool IsTrap() const { return trapped_; }
    bool Trapped() const { return trapped_; }

    SavedStateFlags SavedFlags() const override { return {disarmed_, trapped_}; }
    void ApplySavedFlags(const SavedStateFlags& flags) override;

    void OnTriggerEnter(platform::Collider& other) override;

protected:
    void Awake() override;

private:
    bool PartMissing();
    void EnableTrapTrigger();
    platform::Routine DoorRoutine();

    platform::WeakRef<platform::AudioSource> sound_;
    platform::WeakRef<platform::ParticleSystem> particles_;
    platform::WeakRef<SelectionMarkerController> marker_;
    bool running_ = false;
    bool trapped_ = false;
    bool reopensDoor_ = false;
};
HF_TYPE(FanGenerator, "Survival.Interactables.FanGenerator", HF_BASES(TrapObject), .module = "Game")
HF_RECORD_DERIVED(FanGenerator, TrapObject, fans, door, doorReopenDelay, blocker, trapTrigger)

} // namespace game
