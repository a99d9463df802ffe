#pragma once
// The shipped game booted over a fresh data folder, with one of its scenes
// loaded from content/ and started.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace viewstest {

class CompanionsRun : public ::testing::Test {
protected:
    // True once `object` of `scene` is there and the scene has run its first frames.
    bool Enter(const std::string& scene, const std::string& object) {
        if (!game.StartUp(true)) return false;
        game.Engine().StepFrames(30);
        bool loaded = false;
        platform::Connection heard = platform::SceneManager::sceneLoaded().Connect(
            [&](platform::Scene s, platform::LoadSceneMode) { loaded = loaded || s.name == scene; });
        platform::SceneManager::LoadScene(scene);
        if (!game.Engine().RunUntil([&] { return loaded && platform::GameObject::Find(object) != nullptr; }, 120))
            return false;
        game.Engine().StepFrames(2);
        return true;
    }

    // Real seconds in tenths.
    void StepSeconds(float seconds) { game.Engine().StepFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

    void TearDown() override { gametest::ExpectNoErrors(game.log); }

    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
};

}  // namespace viewstest
