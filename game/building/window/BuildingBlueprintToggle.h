#pragma once
// One entry of the building window's item list: a toggle standing for one
// blueprint. It shows the blueprint's result item and, in the Building
// inventory, the first item that building it costs, coloured by whether the
// player has enough (home storage counted); in the Furniture inventory it
// marks furniture the player does not own. Switching it on chooses the
// blueprint for placing, or, for furniture the player does not own, opens the
// crafting window on it so that it can be made first.
//
// The entry lives from SetBlueprint to the window's next clearing of its list.
// Its toggle's change handler and its messenger handler exist while it is
// enabled; the crafting window is told to forget it when it is disabled.

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace framework {
class EventManager;
}
namespace platform {
class Toggle;
}

namespace game {

class BlueprintEntity;
class BuildingAssistant;
class ItemCollectionBase;
namespace windows {
class UIWindow;
}

class BuildingBlueprintToggle : public platform::Behaviour {
    HF_TYPE_BODY(BuildingBlueprintToggle)
public:
    // Settings of the template (read only).
    platform::Color LackingColor{1, 0, 0, 1};
    platform::Color EnoughColor{1, 1, 1, 1};
    platform::WeakRef<platform::Image> ItemIcon;
    platform::WeakRef<platform::Image> CostIcon;
    platform::WeakRef<platform::Text> CostLabel;
    // Shown over the entry while the cost is not met or the furniture not owned.
    platform::WeakRef<platform::GameObject> LackOverlay;

    // Seam: the bus (by default the game core's); the window hands on its own.
    platform::WeakRef<framework::EventManager> bus;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Binds the blueprint: name, icon, cost; the toggle ends up off.
    void SetBlueprint(const BlueprintEntity& blueprint);
    const BlueprintEntity* Blueprint() const { return blueprint_; }
    // The cost display of the blueprint; when the player lacks it, the
    // placement in progress is cancelled and the confirm window closed.
    void RefreshCost(const BlueprintEntity& blueprint);
    void OnToggled(bool isOn, const BlueprintEntity* blueprint);
    void OnCraftingWindowHidden();
    // The assistant has spent the resources of blueprint.
    void OnRequiredItemSpent(const BlueprintEntity* blueprint);

    // Whether the player owns the furniture of the blueprint (only while the
    // Furniture inventory is shown).
    static bool HasFurnitureItem(const BlueprintEntity* blueprintEntity);
    // The player's loot collections, gathered at most once a frame into one
    // list that every entry shares.
    static const std::vector<platform::WeakRef<ItemCollectionBase>>& GetLootCollections();

private:
    enum class Cost { Unchanged, Enough, Lacking };
    // Whether the player lacks the cost of blueprint, by the shown inventory.
    static Cost Judge(const BlueprintEntity& blueprint);
    // Draws the cost display of blueprint; the judgement drawn.
    Cost ShowCost(const BlueprintEntity& blueprint);
    platform::Toggle* Toggle() const;
    framework::EventManager* Bus() const;
    void ForgetCraftingWindow();

    const BlueprintEntity* blueprint_ = nullptr;
    platform::WeakRef<windows::UIWindow> craftingWindow_;
    bool listening_ = false;
};
HF_TYPE(BuildingBlueprintToggle, "Survival.Building.BuildingBlueprintToggle", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(BuildingBlueprintToggle, LackingColor, EnoughColor, ItemIcon, CostIcon, CostLabel, LackOverlay)

} // namespace game
