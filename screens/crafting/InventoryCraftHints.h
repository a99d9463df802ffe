#pragma once
// The one place where a crafting job is checked, paid for and paid out. The
// crafting windows hand it their jobs: whether the results fit, whether the
// ingredients are present, taking one round's ingredients and giving one
// round's results. A job with its own ingredient collection takes from it;
// otherwise ingredients are counted and removed over the player's collections
// and, at home, the home storage boxes (bag first).
//
// The results are checked against the collection that will receive them (the
// job's reward collection, else the player's collections), so a check that
// passes is an add that succeeds. Results that find no place are never
// dropped: they go out as a reward grant (the mail takes them).
//
// One instance per run, kept across scene loads; its only state is the two
// one-time tutorial flags in the preferences store.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/patterns/SceneSingleton.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class CraftInfo;
class InventoryItemBase;

namespace inventory {
class HomeStorageInventory;
}

enum class CraftCheckResult { NotEnoughResources = 0, NotEnoughFreeSpace = 1, NotEnoughCurrency = 2, Success = 3 };

struct CraftCheckResultExtensions {
    static bool IsSuccess(CraftCheckResult result) { return result == CraftCheckResult::Success; }
};

// What keeps a job from being crafted, with the text a caller shows for it.
struct CraftBlocker {
    std::string Text;
};

class InventoryCraftHints : public framework::SceneSingleton<InventoryCraftHints> {
    HF_TYPE_BODY(InventoryCraftHints)
public:
    static constexpr const char* kHintFlagAxe = "Inventory_HintCraft_3";
    static constexpr const char* kHintFlagPickaxe = "Inventory_HintCraft_20";
    static constexpr const char* kHintTextAxe = "EventShowMessage/CutDownTree_Tutorial";
    static constexpr const char* kHintTextPickaxe = "EventShowMessage/AcquireStone_Tutorial";
    // The source of results that could only be granted through the mail.
    static constexpr const char* kUnplacedSource = "Craft";

    // Nothing ever blocks a craft: always null.
    const CraftBlocker* GetCraftTarget(const CraftInfo& craftInfo) const;
    // NotEnoughFreeSpace when the results do not fit, else Success when the
    // ingredients of all the job's rounds are present (or already taken),
    // else NotEnoughResources.
    CraftCheckResult GetCraftState(const CraftInfo& craftInfo) const;
    // Whether one round's results fit where they will be stored: the job's
    // reward collection; else the player's collections (after the
    // ingredients leave, when they come from one of them), or an empty
    // equipment slot for a single piece of equipment.
    bool HasSpaceForResults(const CraftInfo& craftInfo) const;
    // Whether the ingredients of the job's rounds (at least one) are present.
    // The home storage is found by itself; the argument is only the callers'.
    bool HasIngredients(const CraftInfo& craftInfo, inventory::HomeStorageInventory* homeStorage = nullptr) const;
    // Whether `rounds` rounds' ingredients (at least one) are present.
    bool HasIngredientsFor(const CraftInfo& craftInfo, std::int32_t rounds) const;
    // Removes one round's ingredients and marks them taken; false (nothing
    // removed) when they are not all present.
    bool ConsumeIngredients(CraftInfo& craftInfo) const;
    // Gives one round's results. The default way stores them in the job's
    // reward collection (else the player's); the "Craft" way adds them to the
    // player, equips a piece of equipment for an empty slot, tells the quests
    // and shows the axe and pickaxe hints once. Results that do not fit are
    // granted through the mail. False when nothing was stored or equipped.
    bool GiveResults(CraftInfo& craftInfo, bool defaultWay) const;

    // The player's count of an item, with the home storage when it is reachable.
    static std::uint32_t CountOwned(std::uint32_t itemId);
    // The shortfall of removing an amount from the player and the home storage.
    static std::uint32_t RemoveOwned(std::uint32_t itemId, std::uint32_t amount);

protected:
    bool SurvivesSceneLoads() const override { return true; }

private:
    bool StoreDefaultWay(CraftInfo& craftInfo, std::vector<InventoryItemBase*>& items) const;
    bool StoreCraftWay(CraftInfo& craftInfo, std::vector<InventoryItemBase*>& items) const;
    bool EquipFirst(std::vector<InventoryItemBase*>& items) const;
    void ShowHintOnce(std::int32_t blueprintId) const;
};
HF_TYPE(InventoryCraftHints, "Survival.Inventory.CraftingActionService", HF_BASES(platform::Behaviour),
        .module = "Game")

} // namespace game
