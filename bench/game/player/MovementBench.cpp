// Frames of the player's movement on a baked floor with a wall: movers
// following targets that move every frame (each recomputes its path every
// frame), and the character walking under a held stick.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "game/items/InventoryPlayer.h"
#include "game/player/NavMeshMover.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputAction.h"
#include "platform/input/OnScreenControls.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavRegistration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/runtime/Log.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// A 40 x 40 m floor with a 12 m wall across its middle, baked.
struct WalledFloor {
    platform::Engine engine;

    WalledFloor() {
        platform::RegisterPhysicsComponents();
        platform::RegisterNavComponents();
        Block(Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
        Block(Vector3(0, 1.5f, 5), Vector3(12, 3, 1));
        GameObject::Create("NavMesh").AddComponent<platform::NavMeshSurface>().BuildNavMesh();
    }
    static void Block(Vector3 at, Vector3 size) {
        GameObject& go = GameObject::Create("Block");
        go.GetTransform().SetPosition(at);
        go.AddComponent<platform::BoxCollider>().size = size;
    }
};

// Each mover chases its own target round a circle on the far side of the
// wall; an arrival restarts the chase outside the timing.
void BM_FollowMovingTargetOneFrame(benchmark::State& state) {
    WalledFloor floor;
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<game::NavMeshMover*> movers;
    std::vector<GameObject*> targets;
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& go = GameObject::Create("Follower");
        go.GetTransform().SetPosition(Vector3(-15.0f + static_cast<float>(i % 10) * 3, 0, -12.0f + static_cast<float>(i / 10) * 2));
        go.AddComponent<platform::NavMeshAgent>().speed = 3;
        movers.push_back(&go.AddComponent<game::NavMeshMover>());
        targets.push_back(&GameObject::Create("Target"));
    }
    float angle = 0;
    auto place = [&] {
        for (std::size_t i = 0; i < count; ++i) {
            const float a = angle + static_cast<float>(i) * 0.37f;
            targets[i]->GetTransform().SetPosition(Vector3(8 * std::cos(a), 0, 12 + 4 * std::sin(a)));
        }
    };
    auto chase = [&](std::size_t i) {
        GameObject* target = targets[i];
        movers[i]->MoveTo([target] { return target->GetTransform().Position(); }, [] { return 0.5f; }, nullptr);
    };
    place();
    floor.engine.StepFrames(2);
    for (std::size_t i = 0; i < count; ++i) chase(i);
    for (auto _ : state) {
        angle += 0.02f;
        place();
        floor.engine.Step(platform::Engine::kDefaultDelta);
        state.PauseTiming();
        for (std::size_t i = 0; i < count; ++i)
            if (!movers[i]->IsMoving()) chase(i);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FollowMovingTargetOneFrame)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

// The character under a held stick; the stick turns round every 60 frames,
// outside the timing.
void BM_StickWalkOneFrame(benchmark::State& state) {
    platform::MemoryLogSink log;  // the movement's per-frame input lines stay off the console
    platform::ScopedLogSink quiet(log, false);
    WalledFloor floor;
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<platform::Camera>();
    platform::InputAction stick("MoveDirection", platform::InputActionType::Value);
    platform::InputBinding binding;
    binding.path = "<Gamepad>/leftStick";
    binding.control = platform::InputControl::Parse(binding.path);
    stick.AddBinding(binding);
    stick.Enable();
    GameObject& go = GameObject::Create("Player");
    go.SetActive(false);
    go.GetTransform().SetPosition(Vector3(-6, 0, -6));
    go.AddComponent<platform::NavMeshAgent>();
    game::PlayerMovementController& movement = go.AddComponent<game::PlayerMovementController>();
    movement.walkingSpeed = 4;
    movement.SetMoveAction(&stick);
    go.AddComponent<game::InventoryPlayer>().dontInitOnCreate = true;
    go.AddComponent<game::PlayerMainCharacterController>();
    go.SetActive(true);
    float x = 1;
    platform::OnScreenControls::SendValueToControl("<Gamepad>/leftStick", platform::Vector2(x, 0.3f));
    floor.engine.StepFrames(3);
    int frame = 0;
    for (auto _ : state) {
        floor.engine.Step(platform::Engine::kDefaultDelta);
        if (++frame % 60 == 0) {
            state.PauseTiming();
            x = -x;
            platform::OnScreenControls::SendValueToControl("<Gamepad>/leftStick", platform::Vector2(x, 0.3f));
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(go.GetTransform().Position());
}
BENCHMARK(BM_StickWalkOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
