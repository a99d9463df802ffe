#pragma once
// What a drop between two slots does while one of the game's windows is
// open: the routing table of the game slot, by the visible window and the
// names of the two collections (compared as text). Route decides; Apply
// carries the decision out on the collections and windows.

#include <cstdint>
#include <string>

namespace game {
class ItemCollectionBase;
}

namespace game::inventory {

struct GameWindows;

enum class DropWindow : std::int32_t { None, Box, CraftingLayout, RaiderExchange, Workbench, Mechanism };

enum class DropAction : std::int32_t {
    Nothing,        // the drop is refused
    Base,           // the plain end of a drag: swap, merge or unstack
    SwapOrMerge,    // the game slot's swap-or-merge (partial merges included)
    SetRecipeItem,  // the workbench's recipe slot; the plain end follows when it takes the item
    SetUpgradeItem,
    MechanismAdd,
    EquipFromBox,  // equip the box's item; the plain end when nothing takes it
};

// One end of the drop.
struct DropSide {
    std::string collectionName;
    bool filled = false;
    std::uint32_t itemId = 0;
    std::uint32_t count = 0;
    std::uint32_t maxStack = 0;
    bool equippable = false;
    bool lootBoxSlot = false;
    // For the target: its item sits in the bag ("Inventory").
    bool itemInBag = false;
};

namespace SlotDropRouter {

inline constexpr const char* kBag = "Inventory";
inline constexpr const char* kRecipeItems = "NewCraftingItemsUI";
inline constexpr const char* kUpgradeItems = "NewUpgradetemsUI";  // spelled so in the scenes
inline constexpr const char* kRewardItems = "NewCraftingRewardsUI";
inline constexpr const char* kMechanismItems = "MechanismItemsUI";

// The window whose rows apply: the box when it shows, else the first visible of
// crafting layout, raider exchange, workbench and mechanism.
DropWindow RoutingWindow(GameWindows& windows);
DropAction Route(DropWindow window, const DropSide& source, const DropSide& target);

// Describes a slot of a collection.
DropSide SideOf(const ItemCollectionBase& collection, std::uint32_t slot, bool lootBoxSlot);

// Carries out `action` for the drop of from[fromSlot] on to[toSlot]. `base` is
// the slot view's plain end of the drag. True when something changed.
template <class Base>
bool Apply(DropAction action, GameWindows& windows, ItemCollectionBase& from, std::uint32_t fromSlot,
           ItemCollectionBase& to, std::uint32_t toSlot, Base&& base);

bool ApplyWindowAction(DropAction action, GameWindows& windows, ItemCollectionBase& from, std::uint32_t fromSlot,
                       ItemCollectionBase& to, std::uint32_t toSlot, bool& runBase);

template <class Base>
bool Apply(DropAction action, GameWindows& windows, ItemCollectionBase& from, std::uint32_t fromSlot,
           ItemCollectionBase& to, std::uint32_t toSlot, Base&& base) {
    bool runBase = false;
    const bool changed = ApplyWindowAction(action, windows, from, fromSlot, to, toSlot, runBase);
    if (runBase) {
        base();
        return true;
    }
    return changed;
}

}  // namespace SlotDropRouter
}  // namespace game::inventory
