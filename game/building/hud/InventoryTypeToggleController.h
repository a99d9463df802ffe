#pragma once
// One category tab of the building window: the category's title and icon in a
// selected or an unselected colour and, on the furniture tab, a badge with the
// number of owned furniture the player can place. The building window makes
// one per building category and switches their colours as tabs change.

#include "game/building/objects/BuildingCategory.h"
#include "game/building/window/IBuildingCategoryTab.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {

class BuildingAssistant;

class InventoryTypeToggleController : public platform::Behaviour, public IBuildingCategoryTab {
    HF_TYPE_BODY(InventoryTypeToggleController)
public:
    platform::WeakRef<platform::Text> Title;
    platform::WeakRef<platform::Image> Icon;
    platform::WeakRef<platform::GameObject> Badge;
    platform::WeakRef<platform::Text> BadgeCount;
    platform::Color SelectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color UnselectedColor{1.0f, 1.0f, 1.0f, 150.0f / 255.0f};

    // Seam: the assistant (by default its running instance).
    platform::WeakRef<BuildingAssistant> assistant;

    void OnEnable() override;
    void OnDisable() override;

    void SetCategory(const BuildingCategory& buildingType) override;
    const BuildingCategory& Category() const override { return category_; }
    void Refresh();
    void ShowUnselected() override;
    void ShowSelected() override;

private:
    void ShowColour(platform::Color colour);

    BuildingCategory category_;
};
HF_TYPE(InventoryTypeToggleController, "Survival.Building.InventoryTypeToggleController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(InventoryTypeToggleController, Title, Icon, Badge, BadgeCount, SelectedColor, UnselectedColor)

// The building window's name for its tabs.
using BuildingCategoryTab = InventoryTypeToggleController;

} // namespace game
