#pragma once
// A benchmark's shipped home with its offers running: the home scene loaded,
// the offers controller connected to its store, and three frames more.

#include "bench/game/BenchGame.h"
#include "game/monetisation/offers/OffersController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace benchgame {

inline game::OffersController* StartHomeOffers(BenchGame& run) {
    platform::Engine& engine = run.Engine();
    engine.RunUntil([] { return platform::SceneManager::GetActiveScene().name == "HomeLocation"; }, 120);
    engine.RunUntil(
        [] { return game::OffersController::Current() && game::OffersController::Current()->IsStoreConnected(); },
        300);
    engine.StepFrames(3);
    return game::OffersController::Current();
}

}  // namespace benchgame
