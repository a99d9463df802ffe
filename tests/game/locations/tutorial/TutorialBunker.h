#pragma once
// The first game's tutorial bunker as its tests reach it: a first start (the
// bunker not passed over), the tutorial steps and messages heard on the
// game's bus, the player put down at a spot, a zone found by name.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/state/TutorialManager.h"
#include "game/locations/tutorial/TutorialInteractionZone.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/runtime/WeakRef.h"
#include "tests/game/BootedGame.h"

namespace locationstest {

inline const platform::Vector3 kBunkerExit(-12, 0, -12);
inline const platform::Vector3 kExitRoom(-9, 0, -9);
inline const platform::Vector3 kBunkerMiddle(0, 0, 0);

inline std::string Active() { return platform::SceneManager::GetActiveScene().name; }

// The tutorial steps and messages on the game's bus.
class TutorialBusLog : public platform::Object {
    HF_TYPE_BODY(TutorialBusLog)
public:
    std::vector<int> steps;
    std::vector<std::string> messages;
    void OnStep(const game::TutorialStepEvent& e) { steps.push_back(e.Step); }
    void OnMessage(const game::MessageEvent& e) { messages.push_back(e.Message); }
    void Listen() {
        bus_ = game::GameManager::Instance()->Bus();
        bus_->Subscribe<game::TutorialStepEvent>(this, &TutorialBusLog::OnStep);
        bus_->Subscribe<game::MessageEvent>(this, &TutorialBusLog::OnMessage);
    }
    // The game may have quit first, taking its bus with it.
    ~TutorialBusLog() override {
        framework::EventManager* bus = bus_.Get();
        if (!bus) return;
        bus->Unsubscribe<game::TutorialStepEvent>(this, &TutorialBusLog::OnStep);
        bus->Unsubscribe<game::MessageEvent>(this, &TutorialBusLog::OnMessage);
    }

private:
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(TutorialBusLog, "Tests.Tutorial.BusLog", HF_BASES(platform::Object))

// A run of the shipped game as a player's first start: the bunker is not
// passed over.
inline std::unique_ptr<gametest::BootedGame> PlayerStart(const std::filesystem::path& data) {
    auto game = std::make_unique<gametest::BootedGame>(
        data, std::nullopt, [] { game::TutorialManager::PassBunkerTutorialOver(false); });
    if (!game->StartUp(true)) return nullptr;
    return game;
}

inline bool ReachScene(gametest::BootedGame& game, const char* scene) {
    const bool reached = game.Engine().RunUntil(
        [&] { return Active() == scene && game::PlayerMainCharacterController::Instance(); }, 600);
    game.Engine().StepFrames(5);
    return reached;
}

inline game::TutorialInteractionZone* Zone(const std::string& name) {
    for (game::TutorialInteractionZone* zone : platform::FindObjectsOfType<game::TutorialInteractionZone>(true))
        if (zone->GetGameObject().Name() == name) return zone;
    return nullptr;
}

inline void Put(gametest::BootedGame& game, platform::Vector3 at, int frames = 5) {
    game::PlayerMainCharacterController* player = game::PlayerMainCharacterController::Instance();
    if (auto* agent = player->GetComponent<platform::NavMeshAgent>()) agent->Warp(at);
    player->GetTransform().SetPosition(at);
    game.Engine().StepFrames(frames);
}

} // namespace locationstest
