/*
 * Turns physics contacts into entries and exits of characters and changes one stat for them. Enter
 * and stay contacts both go to Follow, which compares the occupant list with the character's
 * position; an exit contact goes to Leave. An entry can start a StayRoutine, which holds weak
 * references of its own and not a pointer to the Occupant, because the list moves its elements.
 * Entry, stay and exit amounts all pass through Change, which asks Spares before it touches the
 * stat.
 */
#include "game/items/zones/AreaStatAffector.h"

#include <algorithm>
#include <cstdio>

#include "game/items/stats/Stat.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Log.h"
#include "ui/audio/AudioManager.h"

namespace game {

namespace {

// Writes the sign in front of positive amounts as well, so the log shows a change and not a value:
// 10 gives "+10", -2.5 gives "-2.5".
std::string Signed(float amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%+g", static_cast<double>(amount));
    return text;
}

std::string Plain(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

AreaStatAffector::AreaStatAffector() = default;

void AreaStatAffector::Awake() {
    // Later changes of the interval do not apply, as the wait is made once.
    wait_ = interval;
}

// Can be lower than OccupantCount: an occupant entered while changeWhileInside was off has no
// routine, and a routine that lost its character or stat has ended by itself.
std::size_t AreaStatAffector::RunningRoutines() const {
    return static_cast<std::size_t>(std::count_if(occupants_.begin(), occupants_.end(),
                                                  [](const Occupant& o) { return o.routine.IsRunning(); }));
}

ICharacterStats* AreaStatAffector::FindCharacter(platform::Collider& other) {
    // A character's colliders may sit on its parts or its sensors, below the object with the stats.
    platform::GameObject& object = other.GetGameObject();
    if (auto* below = object.GetComponentInChildren<ICharacterStats>()) return below;
    return object.GetComponentInParent<ICharacterStats>();
}

Stat* AreaStatAffector::FindStat(ICharacterStats& character) {
    Stat* found = character.Stats().Get(stat.Category, stat.StatName);
    // Told once: the contact is checked again at every physics step.
    if (!found && !warnedMissing_) {
        // The flag belongs to the zone, so a second character without the stat is not reported
        // either.
        warnedMissing_ = true;
        platform::Log::Error("[AreaStatAffector] " + GetGameObject().Name() + ": the character has no stat " +
                                 stat.Category + "/" + stat.StatName + ", so the zone leaves it alone",
                             this);
    }
    return found;
}

// The result points into occupants_ and holds only until the next push_back, erase or call of
// Find, since the clean-up here may shift the elements.
AreaStatAffector::Occupant* AreaStatAffector::Find(const StatsCollection& stats) {
    // Occupants destroyed while inside never sent an exit: forget them here.
    occupants_.erase(std::remove_if(occupants_.begin(), occupants_.end(),
                                    [](const Occupant& o) { return !o.stats.Get() || !o.owner.Get(); }),
                     occupants_.end());
    for (Occupant& occupant : occupants_)
        if (occupant.stats.Get() == &stats) return &occupant;
    return nullptr;
}

bool AreaStatAffector::Contains(ICharacterStats& character) const {
    auto* component = dynamic_cast<platform::Component*>(&character);
    const auto* zone = GetGameObject().GetComponent<platform::Collider>();
    // A zone without a collider, or stats that are not a component, count as outside, so Follow
    // enters nobody in those cases.
    if (!component || !zone) return false;
    return zone->GetBounds().Contains(component->GetTransform().Position());
}

void AreaStatAffector::OnTriggerEnter(platform::Collider& other) { Follow(other); }

void AreaStatAffector::OnTriggerStay(platform::Collider& other) { Follow(other); }

void AreaStatAffector::Follow(platform::Collider& other) {
    if (!IsActiveAndEnabled()) return;
    ICharacterStats* character = FindCharacter(other);
    if (!character) return;
    Occupant* inside = Find(character->Stats());
    const bool within = Contains(*character);
    // Inside and still within needs nothing; inside but no longer within leaves; not inside but
    // within goes on to enter below. After Leave the pointer is stale, so the next line may test
    // it for null but must not read through it.
    if (inside && !within) Leave(*character, other);
    if (inside || !within) return;
    Stat* target = FindStat(*character);
    if (!target) return;
    Occupant occupant;
    occupant.stats = &character->Stats();
    occupant.owner = dynamic_cast<platform::Object*>(character);
    const platform::Vector3 at = other.GetTransform().Position();
    if (changeOnEnter) Change(*character, *target, enterAmount, at, "on entering");
    if (changeWhileInside) occupant.routine = StartRoutine(StayRoutine(occupant.stats, occupant.owner, at));
    // Stored before OnEnter is raised, so a listener that reads OccupantCount already finds the
    // newcomer counted.
    occupants_.push_back(std::move(occupant));
    OnEnter.Invoke(*character, *target);
}

void AreaStatAffector::OnTriggerExit(platform::Collider& other) {
    ICharacterStats* character = FindCharacter(other);
    if (character && Find(character->Stats())) Leave(*character, other);
}

// Stopping the routine and dropping the record come first and happen in a disabled zone too; the
// exit change and OnExit need an active zone that still finds the stat.
void AreaStatAffector::Leave(ICharacterStats& character, platform::Collider& other) {
    Occupant* occupant = Find(character.Stats());
    if (!occupant) return;
    Stop(*occupant);
    // The pointer's distance from the start of the vector is its index: a record at data() + 2
    // erases element 2. The reference is dead afterwards.
    occupants_.erase(occupants_.begin() + (occupant - occupants_.data()));
    if (!IsActiveAndEnabled()) return;
    Stat* target = character.Stats().Get(stat.Category, stat.StatName);
    if (!target) return;
    if (changeOnExit) Change(character, *target, exitAmount, other.GetTransform().Position(), "on leaving");
    OnExit.Invoke(character, *target);
}

// Forgets the occupants without an exit change or OnExit. A character still within when the zone
// is enabled again counts as new, so its next contact applies the entry amount once more.
void AreaStatAffector::OnDisable() {
    for (Occupant& occupant : occupants_) Stop(occupant);
    occupants_.clear();
}

void AreaStatAffector::Stop(Occupant& occupant) {
    if (occupant.routine.IsRunning()) StopRoutine(occupant.routine);
    // Clears the handle even if the routine had already ended by itself.
    occupant.routine = {};
}

platform::Routine AreaStatAffector::StayRoutine(platform::WeakRef<StatsCollection> stats,
                                                platform::WeakRef<platform::Object> owner, platform::Vector3 at) {
    while (true) {
        // The wait comes before the change, so the first stay amount falls one interval after
        // entry. With the default fields, a stay of 2.5 seconds asks for 10 on entry, 2 after one
        // second, 2 after two and 2 on leaving, 16 in all.
        co_await platform::WaitSeconds(wait_);
        // The routine dies with the zone; the occupant may go first.
        StatsCollection* collection = stats.Get();
        auto* character = dynamic_cast<ICharacterStats*>(owner.Get());
        if (!collection || !character) co_return;
        Stat* target = collection->Get(stat.Category, stat.StatName);
        if (!target) co_return;
        // Read again on each turn, so the effect appears where the occupant is now and not where
        // it entered.
        if (auto* component = dynamic_cast<platform::Component*>(owner.Get())) at = component->GetTransform().Position();
        Change(*character, *target, stayAmount, at, "while inside");
        OnStay.Invoke(*character, *target);
    }
}

void AreaStatAffector::Change(ICharacterStats& character, Stat& target, float amount, const platform::Vector3& at,
                              const char* why) {
    // A spared change leaves no log line, sound or effect, yet the callers still raise OnEnter,
    // OnStay or OnExit after it.
    if (Spares(character, target)) return;
    target.ChangeCurrentValueRaw(amount, true);
    platform::Log::Info("[AreaStatAffector] " + GetGameObject().Name() + ": " + target.definition().StatName + " " +
                            Signed(amount) + " " + why + ", now " + Plain(target.currentValue()),
                        this);
    if (audioClip.audioClip) audio::AudioManager::PlayClip(std::make_shared<audio::AudioClipInfo>(audioClip));
    // An empty name means the zone has no effect and is no error; a name that does not load is
    // logged at each change.
    if (effectPrefab.empty()) return;
    const auto* prefab = platform::Resources::Load<platform::Prefab>(effectPrefab);
    if (!prefab) {
        platform::Log::Error("[AreaStatAffector] " + GetGameObject().Name() + " has no effect prefab \"" + effectPrefab +
                                 "\"",
                             this);
        return;
    }
    // The offset is added along the world axes; the zone's rotation turns the effect itself, not
    // its offset.
    if (platform::GameObject* effect = platform::Instantiate(*prefab, at + effectOffset, GetTransform().Rotation()))
        platform::Destroy(*effect, 1.0f);
}

}  // namespace game
