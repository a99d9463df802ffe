/*
 * Constructing the struct boots a game, loads the forest and waits for its saves to report loaded,
 * so a benchmark can start from a scene that is ready; Find then fetches components by object
 * name.
 */
#pragma once
// The shipped forest entered in the booted game, loaded and settled.

#include <string>

#include "bench/game/BenchGame.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"

namespace benchforest {

struct ShippedForest {
    benchgame::BenchGame game;

    ShippedForest() {
        // A failed boot leaves the forest unloaded, and the bounded wait below can also run out,
        // neither with an error.
        if (!game.Booted()) return;
        game.Engine().StepFrames(60);
        platform::SceneManager::LoadScene("Level02");
        game.Engine().RunUntil(
            [] {
                auto* saves = game::LocationSaveManager::Instance();
                return platform::SceneManager::GetActiveScene().name == "Level02" &&
                       game::LocationSettings::Instance() && saves && saves->IsLoaded();
            },
            240);
        game.Engine().StepFrames(3);
    }

    template <class T>
    T* Find(const std::string& name) {
        // With duplicate names the first match wins; null means no match.
        for (T* each : platform::FindObjectsOfType<T>())
            if (each->GetGameObject().Name() == name) return each;
        return nullptr;
    }
};

} // namespace benchforest
