// One frame of 500 animators whose three parameters change every frame: the
// setters, the whole engine step and the animation phase's evaluation with its
// transitions and clip events.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace platform::bench {
namespace {

constexpr int kAnimators = 500;

constexpr const char* kController = R"({
  "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Aiming", "type": "Bool"}, {"name": "Attack", "type": "Trigger"}],
  "states": [
    {"name": "Idle", "clip": {"length": 1.0, "loop": true}},
    {"name": "Walk", "clip": {"length": 0.8, "loop": true, "events": [{"time": 0.2, "function": "Step"}, {"time": 0.6, "function": "Step"}]}},
    {"name": "Aim", "clip": {"length": 0.5, "loop": true}},
    {"name": "Attack", "clip": {"length": 0.4, "events": [{"time": 0.2, "function": "Hit", "arg": 1}]}}
  ],
  "transitions": [
    {"from": "Any", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "If"}], "duration": 0.1},
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.5}], "duration": 0.2},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.5}], "duration": 0.2},
    {"from": "Idle", "to": "Aim", "conditions": [{"parameter": "Aiming", "mode": "If"}]},
    {"from": "Aim", "to": "Idle", "conditions": [{"parameter": "Aiming", "mode": "IfNot"}]},
    {"from": "Attack", "to": "Idle", "exitTime": 1.0, "duration": 0.1}
  ]
})";

void FrameOf500Animators(benchmark::State& state) {
    Log::SetEnabled(false);
    Engine engine;
    auto controller = AnimatorController::FromJson(kController, "Bench");
    std::vector<Animator*> animators;
    for (int i = 0; i < kAnimators; ++i) {
        auto& animator = GameObject::Create("Zombie").AddComponent<Animator>();
        animator.SetController(controller.get());
        animators.push_back(&animator);
    }
    const int speed = Animator::StringToHash("Speed");
    engine.Step(Engine::kDefaultDelta);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kAnimators; ++i) {
            Animator& a = *animators[i];
            a.SetFloat(speed, static_cast<float>((frame + i) % 40) / 20.0f);  // by hash
            a.SetBool("Aiming", (frame + i) % 90 < 10);                       // by name
            if ((frame + i) % 60 == 0) a.SetTrigger("Attack");
        }
        engine.Step(Engine::kDefaultDelta);
    }
    state.SetItemsProcessed(state.iterations() * kAnimators);
    Log::SetEnabled(true);
}
BENCHMARK(FrameOf500Animators)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform::bench
