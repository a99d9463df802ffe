// A frame of the home on a first start while the home tutorial leads the way:
// the player stands in the yard's exit zone beside a bush once the resource
// hints are on, so the exit arrow slides between its point and the player and
// the resource arrow stands over the bush. (The compass belongs to the
// tutorial bunker; its frame is the bunker's benchmark.)

#include <benchmark/benchmark.h>

#include "bench/game/BenchGame.h"
#include "game/core/GameCore.h"
#include "game/core/state/TutorialManager.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/progression/tutorial/home/ExitTutorialArrowController.h"
#include "game/progression/tutorial/home/ExitTutorialController.h"
#include "game/progression/tutorial/home/ExitTutorialTrigger.h"
#include "game/progression/tutorial/home/TutorialArrowController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace {

bool Shown(const game::BaseTutorialArrowController* arrow) {
    return arrow && arrow->GetGameObject().ActiveInHierarchy() && arrow->Alpha() > 0.99f;
}

void BM_HomeTutorialFrameWithBothArrows(benchmark::State& state) {
    benchgame::BenchGame game;
    platform::Engine& engine = game.Engine();
    engine.RunUntil(
        [] {
            return platform::SceneManager::GetActiveScene().name == "HomeLocation" &&
                   game::PlayerMainCharacterController::Instance();
        },
        600);
    engine.StepFrames(10);
    auto* exits = platform::FindObjectOfType<game::ExitTutorialController>();
    auto* resourceArrow = platform::FindObjectOfType<game::TutorialArrowController>();
    platform::GameObject* yard = platform::GameObject::Find("ExitZoneYard");
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    const auto* bushPrefab = platform::Resources::Load<platform::Prefab>("Resource/Bush");
    game::TutorialManager* tutorial = game::GameCore::Instance() ? game::GameCore::Instance()->GetTutorialManager() : nullptr;
    if (!exits || !resourceArrow || !yard || !player || !bushPrefab || !tutorial) {
        state.SkipWithError("the home lacks its tutorial arrows, its yard exit zone, the player or a bush");
        return;
    }
    tutorial->EnableResourceHints();
    const platform::Vector3 spot{20, 0, 0};
    platform::Instantiate(*bushPrefab, spot, platform::Quaternion::Identity());
    player->GetTransform().SetPosition(spot + platform::Vector3{0.5f, 0, 0});
    if (auto* zone = yard->GetComponent<game::ExitTutorialTrigger>()) exits->EnterZone(*zone);
    engine.RunUntil([&] { return Shown(exits->arrow.Get()) && Shown(resourceArrow); }, 120);
    if (!Shown(exits->arrow.Get()) || !Shown(resourceArrow)) {
        state.SkipWithError("the home does not show both tutorial arrows");
        return;
    }
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_HomeTutorialFrameWithBothArrows)->Unit(benchmark::kMicrosecond);

}  // namespace
