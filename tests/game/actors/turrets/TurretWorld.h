#pragma once
// The actors' floor with hostile and defence turrets: each stands on the
// floor with a head, a muzzle and its stationary movement controller.

#include <string>

#include "game/actors/turrets/StationaryMovementController.h"
#include "game/actors/turrets/TurretController.h"
#include "game/actors/turrets/TurretDefenseController.h"
#include "game/actors/turrets/TurretTypes.h"
#include "tests/game/actors/ActorWorld.h"

namespace turrettest {

// The names of the cleared locations, in order.
class ClearedNames final : public platform::Object {
public:
    explicit ClearedNames(framework::EventManager& bus) { bus.Subscribe<game::LocationClearedEvent>(this, &ClearedNames::On); }
    std::vector<std::string> names;

private:
    void On(const game::LocationClearedEvent& e) { names.push_back(e.LocationName); }
};

class TurretWorld : public actortest::ActorWorld {
protected:
    TurretWorld() { game::RegisterTurretComponents(); }

    static platform::Transform& Child(platform::GameObject& parent, const char* name, platform::Vector3 local) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.GetTransform().SetParent(&parent.GetTransform());
        go.GetTransform().SetLocalPosition(local);
        return go.GetTransform();
    }

    game::TurretController& Hostile(const std::string& name, platform::Vector3 at) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.SetActive(false);
        go.SetTag("Enemy");
        go.GetTransform().SetPosition(at);
        go.AddComponent<game::StationaryMovementController>();
        auto& turret = go.AddComponent<game::TurretController>();
        turret.EnemyId = name;
        turret.MaxHealth = 20;
        platform::Transform& head = Child(go, "Head", platform::Vector3(0, 1, 0));
        turret.head = &head;
        turret.muzzle = &Child(head.GetGameObject(), "Muzzle", platform::Vector3(0, 0, 0.5f));
        go.SetActive(true);
        return turret;
    }

    // Faces +z; tagged "Turret" it stays in the registry, else it leaves it.
    game::TurretDefenseController& Defence(const std::string& name, platform::Vector3 at, const char* tag = "Building") {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.SetActive(false);
        go.SetTag(tag);
        go.GetTransform().SetPosition(at);
        go.AddComponent<game::StationaryMovementController>();
        auto& turret = go.AddComponent<game::TurretDefenseController>();
        turret.EnemyId = name;
        turret.MaxHealth = 50;
        platform::Transform& head = Child(go, "Head", platform::Vector3(0, 0, 0));
        turret.head = &head;
        turret.muzzle = &Child(head.GetGameObject(), "Muzzle", platform::Vector3(0, 0, 0.5f));
        go.SetActive(true);
        return turret;
    }

    // A creature that stands still where it is put.
    game::EnemyCharacter& Standing(const std::string& name, platform::Vector3 at, std::int32_t health = 30) {
        return Creature(name, at, [&](game::EnemyCharacter& e, game::MeleeEnemyAI& ai) {
            ai.SetEnabled(false);
            e.MaxHealth = health;
        });
    }

    static game::DamageInfo Shot(std::int32_t damage) {
        game::DamageInfo d;
        d.damage = damage;
        d.type = game::DamageType::Shoot;
        d.source = "Test";
        return d;
    }

    bool Registered(const game::BaseCharacterController& who) const {
        for (const auto& entry : location.Enemies())
            if (entry.Get() == &who) return true;
        return false;
    }

    ClearedNames cleared{bus};

    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / platform::Engine::kDefaultDelta + 0.5f)); }
};

} // namespace turrettest
