#pragma once
// What the building window needs of one of its category tabs: the tab
// component on the tab template, found on each copy the window makes. The
// window gives every tab its category and tells it when it is chosen or left.

#include "game/building/objects/BuildingCategory.h"

namespace game {

class IBuildingCategoryTab {
public:
    virtual ~IBuildingCategoryTab() = default;

    // Keeps the category, shows it and switches the tab's toggle off.
    virtual void SetCategory(const BuildingCategory& category) = 0;
    virtual const BuildingCategory& Category() const = 0;
    virtual void ShowSelected() = 0;
    virtual void ShowUnselected() = 0;
};

} // namespace game
