/*
 * Supplies the fixture in which actor tests set creatures against a player, with the helpers that
 * build them. A test makes its creatures, gives them ragdolls if it needs them, and then steps the
 * engine or calls the components directly. Creatures share one animator controller owned by the
 * fixture, and its clip events drive the strikes. The signals that follow arrive over the bus
 * inherited from the player's world and end up as plain strings in the trail, where a test can
 * compare them.
 */
#pragma once
// A baked floor with the player's character, the location root, the alert
// registry and creatures that walk, notice and strike: each creature has an
// agent, an animator whose attacks send "Hit" and "AttackCompleted" and return
// to an "Idle"-tagged state, its AI and its character. The bus records, in
// order, the fight results, kills, clearances and hunter counts.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/ai/ZombieAlertRegistry.h"
#include "game/actors/base/ActorTypes.h"
#include "game/actors/base/BattleEndedSignal.h"
#include "game/actors/character/EnemyCharacter.h"
#include "tests/game/actors/PlayerBlow.h"
#include "game/actors/character/RagdollDie.h"
#include "game/actors/character/RagdollParts.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/locations/root/LocationSettings.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/player/PlayerWorld.h"

namespace actortest {

// Turns four kinds of bus event into strings in one list, so the order between different kinds can
// be checked as well as the order within one.
class EventTrail final : public platform::Object {
public:
    explicit EventTrail(framework::EventManager& bus) {
        bus.Subscribe<game::BattleEndedSignal>(this, &EventTrail::OnBattle);
        bus.Subscribe<game::EnemyKilledEvent>(this, &EventTrail::OnKilled);
        bus.Subscribe<game::LocationClearedEvent>(this, &EventTrail::OnCleared);
        bus.Subscribe<game::SpottedCountChangedEvent>(this, &EventTrail::OnSpotted);
    }
    // "Victory:Walker", "Killed:Walker", "Cleared", "Hunting:2"...
    std::vector<std::string> seen;
    // Returns a copy without the entries that begin with the prefix, and leaves the trail itself
    // alone. From "Hunting:1", "Killed:Walker", "Hunting:0", the prefix "Hunting:" leaves
    // "Killed:Walker". An empty prefix matches every entry, so nothing is kept.
    std::vector<std::string> Without(const std::string& prefix) const {
        std::vector<std::string> kept;
        for (const auto& s : seen)
            if (s.rfind(prefix, 0) != 0) kept.push_back(s);
        return kept;
    }

private:
    void OnBattle(const game::BattleEndedSignal& e) { seen.push_back(e.Result + ":" + e.EnemyName); }
    void OnKilled(const game::EnemyKilledEvent& e) { seen.push_back("Killed:" + e.EnemyId); }
    void OnCleared(const game::LocationClearedEvent&) { seen.push_back("Cleared"); }
    void OnSpotted(const game::SpottedCountChangedEvent& e) { seen.push_back("Hunting:" + std::to_string(e.Value())); }
};

// Of the attack triggers only Attack1Trigger has transitions; the second and third can be set and
// read but start no clip. Attack1 sends Hit at 0.5 and AttackCompleted at 0.95 of its one-second
// clip, both before the exit to Idle at its end. Death is entered from any state and has no
// transition out.
inline std::unique_ptr<platform::AnimatorController> CreatureAnimatorController() {
    return platform::AnimatorController::FromJson(R"({
      "parameters": [{"name": "Attack1Trigger", "type": "Trigger"}, {"name": "Attack2Trigger", "type": "Trigger"},
                     {"name": "Attack3Trigger", "type": "Trigger"}, {"name": "Dead", "type": "Trigger"},
                     {"name": "IdleChangeTrigger", "type": "Trigger"}, {"name": "Attacking", "type": "Bool"},
                     {"name": "Moving", "type": "Bool"}, {"name": "Idle", "type": "Int"},
                     {"name": "MovingPattern", "type": "Int"}, {"name": "AttackSpeedMultiplayer", "type": "Float"}],
      "states": [{"name": "Idle", "tag": "Idle", "clip": {"name": "Idle", "length": 2, "loop": true}},
                 {"name": "Walk", "clip": {"name": "Walk", "length": 1, "loop": true}},
                 {"name": "Attack1", "clip": {"name": "Attack1", "length": 1, "events": [
                    {"time": 0.5, "function": "Hit"}, {"time": 0.95, "function": "AttackCompleted"}]}},
                 {"name": "Death", "clip": {"name": "Death", "length": 1}}],
      "transitions": [{"from": "Any", "to": "Death", "conditions": [{"parameter": "Dead", "mode": "If"}]},
                      {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Moving", "mode": "If"}]},
                      {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Moving", "mode": "IfNot"}]},
                      {"from": "Idle", "to": "Attack1", "conditions": [{"parameter": "Attack1Trigger", "mode": "If"}]},
                      {"from": "Walk", "to": "Attack1", "conditions": [{"parameter": "Attack1Trigger", "mode": "If"}]},
                      {"from": "Attack1", "to": "Idle", "exitTime": 1, "duration": 0.05}]})");
}

class ActorWorld : public playertest::PlayerWorld {
protected:
    // The body runs after the members below are built and before a test can ask for its first
    // creature.
    ActorWorld() { game::RegisterActorComponents(); }

    // A creature at `at` facing +z; `prepare` runs before it wakes.
    game::EnemyCharacter& Creature(const std::string& name, platform::Vector3 at,
                                   const std::function<void(game::EnemyCharacter&, game::MeleeEnemyAI&)>& prepare = {}) {
        platform::GameObject& go = platform::GameObject::Create(name);
        // Stays inactive while it is put together, so the components wake with their settings and
        // their neighbours already in place.
        go.SetActive(false);
        go.SetTag("Enemy");
        go.GetTransform().SetPosition(at);
        auto& agent = go.AddComponent<platform::NavMeshAgent>();
        agent.speed = 3;
        agent.radius = 0.3f;
        // A borrowed pointer: the fixture keeps the controller, and creatures made in the same
        // test share it.
        go.AddComponent<platform::Animator>().controller = creatureController.get();
        auto& ai = go.AddComponent<game::MeleeEnemyAI>();
        auto& enemy = go.AddComponent<game::EnemyCharacter>();
        enemy.EnemyId = name;
        // These defaults come before `prepare`, which can therefore replace them, for instance
        // with more health for a creature that must survive.
        enemy.MaxHealth = 30;
        enemy.Damage = 5;
        // With no function given, the default is empty and the creature wakes with the values
        // above.
        if (prepare) prepare(enemy, ai);
        go.SetActive(true);
        return enemy;
    }

    static game::DamageInfo Blow(std::int32_t damage, game::DamageType type = game::DamageType::Hit) {
        return actortest::PlayerBlow(damage, type);
    }

    struct Bone {
        const char* name;
        float mass;
    };
    // A ragdoll under the creature's object: one kinematic body with a
    // disabled trigger collider per bone, each bone but the first jointed to
    // the first, the whole ragdoll inactive until the creature falls.
    static game::RagdollDie& AddRagdoll(platform::GameObject& creature, std::initializer_list<Bone> bones) {
        platform::GameObject& root = platform::GameObject::Create("Ragdoll");
        root.SetActive(false);
        root.GetTransform().SetParent(&creature.GetTransform());
        auto& parts = root.AddComponent<game::RagdollParts>();
        // Remembers the body of the first bone, the one that the later bones hang from.
        platform::Rigidbody* first = nullptr;
        for (const Bone& bone : bones) {
            platform::GameObject& part = platform::GameObject::Create(bone.name);
            part.GetTransform().SetParent(&root.GetTransform());
            // The bones share one starting point, one unit above the ragdoll's root; a test that
            // needs them apart has to move them.
            part.GetTransform().SetLocalPosition(platform::Vector3(0, 1, 0));
            auto& collider = part.AddComponent<platform::SphereCollider>();
            collider.SetIsTrigger(true);
            collider.SetEnabled(false);
            auto& body = part.AddComponent<platform::Rigidbody>();
            body.SetMass(bone.mass);
            body.SetIsKinematic(true);
            parts.colliders.emplace_back(&collider);
            parts.rigidbodies.emplace_back(&body);
            // The first bone gets no joint, so three bones give three bodies, three colliders and
            // two joints, and joints[0] belongs to rigidbodies[1].
            if (first) {
                auto& joint = part.AddComponent<platform::CharacterJoint>();
                joint.connectedBody = first;
                parts.joints.emplace_back(&joint);
            } else {
                first = &body;
            }
        }
        // Sits on the creature and not on the ragdoll object, which is inactive until the fall and
        // so could not run it.
        auto& ragdoll = creature.AddComponent<game::RagdollDie>();
        ragdoll.ragdollParts = &parts;
        return ragdoll;
    }
    // Gives null for a ragdoll without parts or an index past the last body, so a test should
    // check the result before using it.
    static platform::Rigidbody* BodyOf(const game::RagdollDie& ragdoll, std::size_t index) {
        const game::RagdollParts* parts = ragdoll.ragdollParts.Get();
        return parts && index < parts->rigidbodies.size() ? parts->rigidbodies[index].Get() : nullptr;
    }

    std::unique_ptr<platform::AnimatorController> creatureController = CreatureAnimatorController();
    game::LocationSettings& location = platform::GameObject::Create("Location").AddComponent<game::LocationSettings>();
    game::ZombieAlertRegistry& registry =
        platform::GameObject::Create("Alerts").AddComponent<game::ZombieAlertRegistry>();
    // Subscribes while the fixture is being built, so events raised from the start of the test
    // body are recorded. The bus belongs to the base class and exists by then.
    EventTrail trail{bus};
};

} // namespace actortest
