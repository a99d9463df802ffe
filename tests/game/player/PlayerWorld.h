#pragma once
// The player's character on a baked floor, for the movement, character and
// input tests: a main camera looking along +z (so the stick's x is world x and
// its y world z), a character object with an agent, an animator carrying every
// parameter the character sets, the movement controller on a stick action of
// its own, an inert inventory side with the stats the character reads, and a
// bus that records what the character publishes.

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/NamedEventRegistry.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/items/InventoryPlayer.h"
#include "game/items/records/PlayerEventRecords.h"
#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Camera.h"
#include "platform/input/InputAction.h"
#include "platform/input/OnScreenControls.h"
#include "platform/runtime/Object.h"
#include "tests/game/player/PlayerNavWorld.h"

namespace playertest {

// What the character published.
class Published final : public platform::Object {
public:
    explicit Published(framework::EventManager& bus) {
        bus.Subscribe<game::SpottedCountChangedEvent>(this, &Published::OnSpotted);
        bus.Subscribe<game::ItemNoticeEvent>(this, &Published::OnText);
        bus.Subscribe<game::PlayerStealthEvent>(this, &Published::OnStealth);
    }
    std::vector<std::int32_t> spotted;
    std::vector<std::string> texts;
    std::vector<bool> stealth;

private:
    void OnSpotted(const game::SpottedCountChangedEvent& e) { spotted.push_back(e.Value()); }
    void OnText(const game::ItemNoticeEvent& e) { texts.push_back(e.Message); }
    void OnStealth(const game::PlayerStealthEvent& e) { stealth.push_back(e.IsSneaking); }
};

inline std::unique_ptr<platform::AnimatorController> CharacterAnimatorController() {
    std::string parameters;
    auto add = [&](const std::string& name, const char* type) {
        if (!parameters.empty()) parameters += ",";
        parameters += R"({"name": ")" + name + R"(", "type": ")" + type + R"("})";
    };
    for (int n = 1; n <= 14; ++n) add("Attack" + std::to_string(n) + "Trigger", "Trigger");
    for (const char* name : {"InstantSwitchTrigger", "AttackKick1Trigger", "AttackKick2Trigger", "HitTrigger",
                             "IdleChangeTrigger"})
        add(name, "Trigger");
    for (const char* name : {"Attacking", "AttackPrepare", "Interacting", "Moving", "Sneaking", "IsDead"})
        add(name, "Bool");
    for (const char* name : {"Velocity Z", "AttackSpeed", "MovingSpeedMultiplayer"}) add(name, "Float");
    for (const char* name : {"Weapon", "RightWeapon"}) add(name, "Int");
    return platform::AnimatorController::FromJson(R"({"parameters": [)" + parameters +
                                                  R"(], "states": [{"name": "Idle"}]})");
}

class PlayerWorld : public PlayerNavWorld {
protected:
    static constexpr float kWalkingSpeed = 4.0f;

    explicit PlayerWorld(bool wall = false) : PlayerNavWorld(wall) {
        // The player's damage is signalled by name, as in every shipped scene.
        platform::GameObject::Create("Events").AddComponent<game::NamedEventRegistry>();
        platform::GameObject& camera = platform::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<platform::Camera>();
        stick.AddBinding(StickBinding());
        stick.Enable();
    }

    static platform::InputBinding StickBinding() {
        platform::InputBinding binding;
        binding.path = "<Gamepad>/leftStick";
        binding.control = platform::InputControl::Parse(binding.path);
        // The character's own dead zone is under test, not the stick's.
        binding.deadZone = platform::StickDeadZone{0.0f, 1.0f};
        return binding;
    }

    // A character at `at`; `prepare` runs before it wakes (settings, stats); a
    // frame runs after unless `step` is false (inside a scene's builder).
    game::PlayerMainCharacterController& MakePlayer(platform::Vector3 at = platform::Vector3(-5, 0, 0),
                                                    const std::function<void(platform::GameObject&)>& prepare = {},
                                                    bool step = true) {
        platform::GameObject& go = platform::GameObject::Create("Player");
        go.SetActive(false);
        go.GetTransform().SetPosition(at);
        go.AddComponent<platform::NavMeshAgent>().speed = kWalkingSpeed;
        go.AddComponent<platform::Animator>().controller = animatorController.get();
        game::PlayerMovementController& movement = go.AddComponent<game::PlayerMovementController>();
        movement.walkingSpeed = kWalkingSpeed;
        movement.SetMoveAction(&stick);
        game::InventoryPlayer& inventory = go.AddComponent<game::InventoryPlayer>();
        inventory.dontInitOnCreate = true;
        AddStat(inventory, "Combat", "Speed", 0);
        AddStat(inventory, "Combat", "Armor", 0);
        AddStat(inventory, "Buff", "InvisibleGenom", 0);
        AddStat(inventory, "Buff", "SpeedAccelerator", 0);
        go.AddComponent<game::PlayerMainCharacterController>();
        if (prepare) prepare(go);
        go.SetActive(true);
        if (step) Step();
        return *go.GetComponent<game::PlayerMainCharacterController>();
    }

    // A stat keeps a reference to its definition: the fixture holds them.
    void AddStat(game::InventoryPlayer& inventory, const std::string& category, const std::string& name, float value) {
        game::StatDefinition& definition = definitions.emplace_back();
        definition.StatName = name;
        definition.Category = category;
        definition.MaxValue = 1000;
        auto stat = std::make_shared<game::Stat>(definition);
        stat->SetMaxValueRaw(1000, false, false);
        stat->SetCurrentValueRaw(value, false);
        inventory.Stats().Add(category, std::move(stat));
    }

    static game::Stat& StatOf(game::PlayerMainCharacterController& player, const std::string& category,
                              const std::string& name) {
        return *player.GetComponent<game::InventoryPlayer>()->Stats().Get(category, name);
    }

    // The stick held at (x, y) from the next frame on.
    static void Hold(float x, float y) {
        platform::OnScreenControls::SendValueToControl("<Gamepad>/leftStick", platform::Vector2(x, y));
    }

    static game::PlayerMovementController& MovementOf(game::PlayerMainCharacterController& player) {
        return *player.GetComponent<game::PlayerMovementController>();
    }
    static platform::Animator& AnimatorOf(game::PlayerMainCharacterController& player) {
        return *player.GetComponent<platform::Animator>();
    }
    static float AgentSpeed(game::PlayerMainCharacterController& player) {
        return player.GetComponent<platform::NavMeshAgent>()->speed;
    }

    std::list<game::StatDefinition> definitions;
    std::unique_ptr<platform::AnimatorController> animatorController = CharacterAnimatorController();
    platform::InputAction stick{"MoveDirection", platform::InputActionType::Value};
    framework::EventManager bus;
    game::ScopedPlayerBus boundBus{bus};
    Published published{bus};
};

} // namespace playertest
