#pragma once
// The workbench window as a workbench sees it: the station window it lends its
// collections to, plus the record hand-over, the name of the workbench it shows
// and its upgrade slots, which the workbench keeps in step with its own.

#include <string>

#include "game/crafting/CraftingWindowData.h"
#include "game/crafting/ICraftingStationWindow.h"

namespace game {

class ItemCollectionBase;

class IWorkbenchStationWindow {
public:
    virtual ~IWorkbenchStationWindow() = default;
    virtual ICraftingStationWindow& StationWindow() = 0;
    virtual void SetData(CraftingWindowData data) = 0;
    // "" while no workbench is bound.
    virtual const std::string& NameWorkbench() const = 0;
    virtual ItemCollectionBase& UpgradeCollection() = 0;
};

} // namespace game
