#pragma once
// The crafting window a blueprint toggle of the building window opens for
// furniture the player does not own yet, so that it can be made first. The
// scene holds at most one; the toggle finds it among the scene's components.

namespace game {

class BlueprintEntity;
namespace windows {
class UIWindow;
}

class IBuildingCraftingWindow {
public:
    virtual ~IBuildingCraftingWindow() = default;

    // The window shown, whose hiding the toggle follows; null when it has none.
    virtual windows::UIWindow* CraftingWindow() = 0;
    // Called in this order once the window is shown.
    virtual void OnBlueprintRequested(const BlueprintEntity& blueprint) = 0;
    virtual void OnWindowRequested() = 0;
};

} // namespace game
