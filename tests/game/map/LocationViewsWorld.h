/*
 * Runs a booted game over a temporary data folder and gathers raw pointers to the map's objects
 * for the tests. OpenMap ends any earlier run, starts a new one on the same folder and hands over
 * to ShowMap, which publishes the scene request, steps the engine until the map is up and looks up
 * the handles. ShowMap by itself needs a game that is already started. The handles own nothing and
 * hold good while the objects of that scene live, so a test must not use them before the first
 * call.
 */
#pragma once
// The shipped world map, opened as the game opens it, with handles on the
// location views: the cards and models, the location popup, the radio popup
// and the death controller.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/map/locations/LocationsController.h"
#include "game/map/locations/LocationsModel.h"
#include "game/map/popups/MapDieController.h"
#include "game/map/scenes/SceneEvents.h"
#include "game/map/world/MapController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "screens/worldmap/LocationIndicatorUIController.h"
#include "screens/worldmap/locations/LocationsUIController.h"
#include "screens/worldmap/popup/LocationWindowPopupUIController.h"
#include "screens/worldmap/popup/RadioLocationView.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {

class LocationViewsWorld : public ::testing::Test {
protected:
    // Boots (or restarts on the same data) and opens the world map.
    void OpenMap() {
        // The old run has to end before the new one opens the same folder; what it saved is what
        // the new run reads.
        map = nullptr;
        game.reset();
        game.emplace(data.Path());
        ASSERT_TRUE(game->StartUp(true));
        ShowMap();
    }
    // From wherever the game stands, to the world map.
    void ShowMap() {
        game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("Locations"));
        game->Engine().RunUntil(
            [] {
                // The scene name alone is not enough: the wait also needs the location views to
                // exist, since they are looked up next.
                return platform::SceneManager::GetActiveScene().name == "Locations" &&
                       platform::FindObjectOfType<game::worldmap::LocationsUIController>() != nullptr;
            },
            300);
        game->Engine().StepFrames(3);
        map = platform::FindObjectOfType<game::MapController>();
        ASSERT_NE(map, nullptr);
        ui = platform::FindObjectOfType<game::worldmap::LocationsUIController>();
        popup = platform::FindObjectOfType<game::worldmap::LocationWindowPopupUIController>();
        radio = platform::FindObjectOfType<game::worldmap::RadioLocationView>();
        die = platform::FindObjectOfType<game::MapDieController>();
        indicators = platform::FindObjectOfType<game::worldmap::LocationIndicatorUIController>();
        locations = platform::FindObjectOfType<game::LocationsController>();
        // A failed ASSERT leaves this helper but not the test that called it, so the test body
        // still runs on.
        ASSERT_TRUE(ui && popup && radio && die && indicators && locations);
    }
    void Frames(int n) { game->Engine().StepFrames(n); }
    game::LocationEntity& Location(const std::string& id) {
        // The handle is set by ShowMap, and the id must belong to a loaded location, because the
        // result is returned as a reference.
        game::LocationEntity* entity = locations->GetLocationEntity(id);
        EXPECT_NE(entity, nullptr) << id;
        return *entity;
    }
    static bool Shown(const platform::GameObject* object) { return object && object->ActiveInHierarchy(); }
    template <class T>
    static bool Shown(const platform::WeakRef<T>& component) {
        // A reference whose object is gone counts as not shown instead of being dereferenced.
        const T* live = component.Get();
        return live && live->GetGameObject().ActiveInHierarchy();
    }
    // As a non-template, this overload wins over the template for a game object reference, which
    // has no owning object to ask for.
    static bool Shown(const platform::WeakRef<platform::GameObject>& object) { return Shown(object.Get()); }

    // Declared before the game, so the folder is destroyed after it and outlives each run.
    platform::testing::TemporaryFolder data;
    std::optional<BootedGame> game;
    game::MapController* map = nullptr;
    game::worldmap::LocationsUIController* ui = nullptr;
    game::worldmap::LocationWindowPopupUIController* popup = nullptr;
    game::worldmap::RadioLocationView* radio = nullptr;
    game::MapDieController* die = nullptr;
    game::worldmap::LocationIndicatorUIController* indicators = nullptr;
    game::LocationsController* locations = nullptr;
};

}  // namespace gametest
