#pragma once
// The layout crafting window as a production station sees it. One window
// serves every station of the scene; it shows the station whose display name
// it holds as its current station name, and that name stays after the window
// closes, so the station opened last counts as shown until another is opened.
// Only the shown station writes the labels, the progress bar and the speed-up
// button.

#include <string>

namespace platform {
class Behaviour;
class Button;
}

namespace game {

class BlueprintEntity;
class ICraftingStationWindow;

class IStationLayoutWindow {
public:
    virtual ~IStationLayoutWindow() = default;

    // The window's scene object: its weak reference says whether the window lives.
    virtual platform::Behaviour& Host() = 0;
    virtual const std::string& CurrentStationName() const = 0;
    virtual void SetCurrentStationName(const std::string& name) = 0;
    // The blueprint that the ingredients laid into the window's grid match; null for none.
    virtual const BlueprintEntity* SelectedBlueprint() = 0;

    virtual void SetTimeLeftText(const std::string& text) = 0;
    virtual void SetSpeedUpPriceText(const std::string& text) = 0;
    virtual void SetSpeedUpShown(bool shown) = 0;
    // The one speed-up button that every station listens to; null without one.
    virtual platform::Button* SharedSpeedUpButton() = 0;
    // The progress bar's fill, 0 to 1.
    virtual void SetProgress(float fill) = 0;

    // The result slots' labels and states, and the ingredient slots' labels.
    virtual void RefreshSlotStates() = 0;
    virtual void RefreshSlotLabels() = 0;
    // Refreshes the slot states a moment later, once the window's slots have settled.
    virtual void StartDelayedRefresh() = 0;
    virtual void HideWindow() = 0;
    // The window's collections; null when the window is not a crafting window.
    virtual ICraftingStationWindow* CraftingWindow() = 0;
};

} // namespace game
