#pragma once
// A zone that changes one of a character's stats while the character is in it
// (a radiation puddle): a change on entry, one every interval while inside,
// and one on leaving. Every character inside has its own timed routine, keyed
// by its stats, so one occupant's exit never stops another's and each stops on
// its own exit; disabling the zone stops them all. A character counts as
// inside while its position lies in the zone's collider, whichever of its
// colliders touches the zone: the player's use-range sensor reaches well
// beyond its body, so touching alone is not being inside.
//
// Scene fields: "stat" (its Category and StatName), "changeOnEnter" (true),
// "enterAmount" (10), "changeWhileInside" (true), "interval" (1, taken when the
// zone is created), "stayAmount" (2), "changeOnExit" (true), "exitAmount" (2),
// "audioClip", "effectPrefab" (a prefab name, optional), "effectOffset".

#include <memory>
#include <string>
#include <vector>

#include "game/items/stats/StatDefinition.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/audio/AudioClipInfo.h"

namespace game {

class ICharacterStats;
class Stat;
class StatsCollection;

class AreaStatAffector : public platform::Behaviour {
    HF_TYPE_BODY(AreaStatAffector)
public:
    AreaStatAffector();

    // Raised with the occupant and its stat.
    platform::Event<ICharacterStats&, Stat&> OnEnter;
    platform::Event<ICharacterStats&, Stat&> OnStay;
    platform::Event<ICharacterStats&, Stat&> OnExit;

    StatDefinition stat;
    bool changeOnEnter = true;
    float enterAmount = 10;
    bool changeWhileInside = true;
    float interval = 1;
    float stayAmount = 2;
    bool changeOnExit = true;
    float exitAmount = 2;
    audio::AudioClipInfo audioClip;
    std::string effectPrefab;
    platform::Vector3 effectOffset;

    // How many characters are inside now.
    std::size_t OccupantCount() const { return occupants_.size(); }
    // How many stay routines run now (one per occupant while changeWhileInside).
    std::size_t RunningRoutines() const;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    void Awake() override;
    void OnDisable() override;
    // A zone that spares some characters some changes says so here.
    virtual bool Spares(ICharacterStats&, const Stat&) const { return false; }

private:
    struct Occupant {
        platform::WeakRef<StatsCollection> stats;
        platform::WeakRef<platform::Object> owner;  // the component that has the stats
        platform::RoutineHandle routine;
    };

    // The character's stats on the collider's object, below it or above it;
    // null when there are none.
    static ICharacterStats* FindCharacter(platform::Collider& other);
    Stat* FindStat(ICharacterStats& character);
    Occupant* Find(const StatsCollection& stats);
    bool Contains(ICharacterStats& character) const;
    // Enters a character whose position came inside, leaves one whose position went out.
    void Follow(platform::Collider& other);
    void Leave(ICharacterStats& character, platform::Collider& other);
    void Change(ICharacterStats& character, Stat& target, float amount, const platform::Vector3& at, const char* why);
    platform::Routine StayRoutine(platform::WeakRef<StatsCollection> stats, platform::WeakRef<platform::Object> owner,
                                  platform::Vector3 at);
    void Stop(Occupant& occupant);

    // The interval in force: the one set when the zone was created.
    float wait_ = 1;
    bool warnedMissing_ = false;
    std::vector<Occupant> occupants_;
};
HF_TYPE(AreaStatAffector, "Tessary.Inventory.AreaStatAffector", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(AreaStatAffector, stat, changeOnEnter, enterAmount, changeWhileInside, interval, stayAmount, changeOnExit,
          exitAmount, audioClip, effectPrefab, effectOffset)

}  // namespace game
