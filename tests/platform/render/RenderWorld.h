#pragma once
// A headless engine on the shipping content with a FrameRenderer drawing its
// frames off-screen, for tests that look at pixels.

#include <filesystem>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/render/FrameRenderer.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

class RenderWorld : public TestWorld {
protected:
    RenderWorld() { Screen::SetResolution(960, 540, false); }

    // Loads a scene of the build list and steps until it has started. The
    // game's components are not registered here: the scene file names them as
    // unknown (and calls set on them as bad fields), and the game's own part of "WindowCheck" (its UI companions and
    // their moving targets) is hidden so that the pixels are the engine's alone.
    void Load(const std::string& scene) {
        ExpectError("[Scene] Unknown component '");
        ExpectError("' has no component '");  // a scene-set call to one of those components
        Connection hide = SceneManager::sceneLoaded().Connect([](Scene, LoadSceneMode) {
            if (GameObject* companions = GameObject::Find("UiCompanions")) companions->SetActive(false);
        });
        SceneManager::LoadScene(scene);
        Step(3);
    }

    // The colour drawn where the main camera shows a world point.
    Color32 WorldPixel(Vector3 world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return renderer.PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    FrameRenderer renderer{engine};
};

inline std::string Describe(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " + std::to_string(c.a) + ")";
}

}  // namespace platform::testing
