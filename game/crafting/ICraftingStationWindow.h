#pragma once
// The crafting window as a station sees it. While the player uses a station,
// the station lends the window its category, progress container and item
// collections (ShowForStation) and keeps its own collections in step with the
// window's; the window checks, takes and stores each round (the validator's
// part). The crafting windows above the game serve it; the layout window also
// as ICraftingLayoutStationWindow, the one a layout station opens.

#include <functional>

#include "game/crafting/ICraftingActionValidator.h"

namespace game {

class BlueprintEntity;
class CraftingProgressContainer;
class ICraftingCategory;
class ItemCollectionBase;
namespace windows {
class UIWindow;
}

class ICraftingStationWindow : public ICraftingActionValidator {
public:
    // The UI window on the same object; null without one.
    virtual windows::UIWindow* Window() = 0;
    virtual CraftingProgressContainer* ProgressContainer() const = 0;
    // The lent ingredient collection while a station has the window open, else null.
    virtual ItemCollectionBase* RemoveItemsFromCollection() const = 0;
    // The window's own slots.
    virtual ItemCollectionBase& LayoutCollection() = 0;
    virtual ItemCollectionBase& RewardCollection() = 0;
    virtual void ShowForStation(const ICraftingCategory* category, CraftingProgressContainer* progressContainer,
                                ICraftingActionValidator* validator, ItemCollectionBase* removeItemsFromCollection,
                                ItemCollectionBase* storeRewardItemsInCollection) = 0;
    virtual void CloseWindow() = 0;
    // A station that runs its rounds itself (a workbench) takes the craft
    // button's blueprint instead of a job on the container; until the window
    // closes or another station opens it.
    using StationCraft = std::function<void(const BlueprintEntity*)>;
    virtual void SetStationCraft(StationCraft craft) = 0;
};

class ICraftingLayoutStationWindow {
public:
    virtual ~ICraftingLayoutStationWindow() = default;
    virtual ICraftingStationWindow& StationWindow() = 0;
};

// The standard crafting window, the one a standard station opens.
class ICraftingStandardStationWindow {
public:
    virtual ~ICraftingStandardStationWindow() = default;
    virtual ICraftingStationWindow& StationWindow() = 0;
};

} // namespace game
