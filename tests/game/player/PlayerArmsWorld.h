#pragma once
// The player's character with its item side, for the fighting tests that need
// real weapons: the item fixture's game manager, catalogue, inventory and
// equipment, a skill bar, the ammunition registry, the location root, and the
// character itself (it stands and strikes, on a baked floor) with its corpse box.

#include <memory>
#include <string>
#include <vector>

#include "game/player/AmmunitionCatalog.h"
#include "game/items/InventoryPlayer.h"
#include "game/items/collections/SkillbarUI.h"
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/locations/root/LocationSettings.h"
#include "game/loot/BoxTrigger.h"
#include "game/player/AmmunitionsController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ObjectApi.h"
#include "platform/input/InputAction.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavRegistration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/physics/SphereCollider.h"
#include "tests/game/items/PlayerItemsFixture.h"
#include "tests/game/player/PlayerWorld.h"

namespace playertest {

class PlayerArmsWorld : public PlayerItemsFixture {
public:
    PlayerArmsWorld() {
        equipment.collectionName = "Equipment";
        skillbar.collectionName = "Skillbar";
        skillbar.keys = {{{"Gameplay", "PlayerInput/FastUsage"}}};
        skillbar.Awake();
        catalog.InjectBalance({{kPistol, kRounds}});
        ammunition = &platform::GameObject::Create("Ammunition").AddComponent<game::AmmunitionsController>();
        ammunition->SetModel(&catalog);
        ammunition->Initialize();
        location = &platform::GameObject::Create("Location").AddComponent<game::LocationSettings>();
        // Ground under the fight: the enemies keep their path to the character on it.
        platform::RegisterPhysicsComponents();
        platform::RegisterNavComponents();
        platform::GameObject& floor = platform::GameObject::Create("Floor");
        floor.GetTransform().SetPosition(platform::Vector3(0, -0.5f, 0));
        floor.AddComponent<platform::BoxCollider>().size = platform::Vector3(40, 1, 40);
        platform::GameObject::Create("NavMesh").AddComponent<platform::NavMeshSurface>().BuildNavMesh();
    }

    // The character goes before the fixture's members (its animator's controller
    // and the item side), which the base's teardown would otherwise reach through it.
    ~PlayerArmsWorld() override {
        if (fighter) platform::DestroyImmediate(*fighter);
    }

    game::PlayerMainCharacterController& MakeFighter() {
        platform::GameObject& go = platform::GameObject::Create("Player");
        fighter = &go;
        go.SetActive(false);
        go.AddComponent<platform::Animator>().controller = animatorController.get();
        go.AddComponent<game::PlayerMovementController>().SetMoveAction(&stick);
        auto& inventoryPlayer = go.AddComponent<game::InventoryPlayer>();
        inventoryPlayer.dontInitOnCreate = true;
        inventoryPlayer.keepAcrossScenes = false;
        inventoryPlayer.Init();  // its stats exist when the character subscribes to them
        auto& player = go.AddComponent<game::PlayerMainCharacterController>();
        player.targetTags = {"Enemy"};
        platform::GameObject& corpse = platform::GameObject::Create("Corpse");
        corpse.SetActive(false);
        corpse.AddComponent<game::BoxTrigger>();
        corpse.GetTransform().SetParent(&go.GetTransform());
        go.SetActive(true);
        Step();
        return player;
    }

    game::EnemyCharacter& Enemy(const std::string& name, platform::Vector3 at, std::int32_t health = 100) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.SetActive(false);
        go.SetTag("Enemy");
        go.GetTransform().SetPosition(at);
        go.AddComponent<platform::SphereCollider>().radius = 0.4f;
        // It stands where it is put: its behaviour is switched off.
        go.AddComponent<game::MeleeEnemyAI>().SetEnabled(false);
        auto& enemy = go.AddComponent<game::EnemyCharacter>();
        enemy.MaxHealth = enemy.Health = health;
        go.SetActive(true);
        return enemy;
    }

    // Equips the item in the inventory slot and lets the character take its stats.
    game::EquippableInventoryItem& Wield(game::PlayerMainCharacterController& player, std::uint32_t id,
                                         std::uint32_t slot = 0) {
        game::EquippableInventoryItem& weapon = Equippable(id, slot);
        EXPECT_EQ(weapon.Use(), 1);
        player.ApplyWeaponStats(0);
        return weapon;
    }

    // The blow or the shot of an attack on the target, as the animation lands it.
    static void Strike(game::PlayerMainCharacterController& player, game::BaseCharacterController& target, bool shot) {
        player.GetComponent<game::PlayerMovementController>()->StartAttack(&target.GetGameObject(), true);
        if (shot)
            player.Shoot();
        else
            player.Hit();
    }

    static float Water() { return game::GameManager::Instance()->Stats().Water(); }

    platform::WeakRef<platform::GameObject> fighter;
    std::unique_ptr<platform::AnimatorController> animatorController = CharacterAnimatorController();
    platform::InputAction stick{"MoveDirection", platform::InputActionType::Value};
    game::SkillbarUI skillbar;
    game::AmmunitionCatalog catalog;
    game::AmmunitionsController* ammunition = nullptr;
    game::LocationSettings* location = nullptr;
};

} // namespace playertest
