// Seeded pocket uses of food, weapons, armour and bags over random bag fills on
// the shipped bunker: every item object stays in exactly one slot, and each
// id's total goes down only by the unit a plain item used (a can of beans
// eaten leaves its empty tin).
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryPlayer.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/locations/hud/LocationSceneController.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace locationstest {
namespace {

// The ids the rounds draw from. The empty tin is never created by the test itself, so each one
// found must come from a use.
constexpr std::uint32_t kBeans = 5, kKnife = 1, kAxe = 2, kJacket = 420, kEmptyTin = 92;
constexpr std::uint32_t kBags[] = {38, 39, 58, 72};

// A snapshot of what the player holds: the total units for each id, whatever slots they are in,
// and whether some object was met twice. Moving or equipping an item leaves both unchanged.
struct Census {
    std::map<std::uint32_t, std::uint64_t> units;
    bool eachInOneSlot = true;
};

// Walks the bags, the pocket and the worn equipment. All three are needed: if the worn items were
// left out, putting on a jacket would look like losing it.
Census Count(game::InventoryPlayer& player) {
    Census census;
    std::set<const game::InventoryItemBase*> seen;
    std::vector<game::ItemCollectionBase*> collections = player.inventoryCollections();
    collections.push_back(player.skillbarCollection());
    collections.push_back(player.characterUI());
    for (game::ItemCollectionBase* collection : collections) {
        if (!collection) continue;
        for (std::uint32_t i = 0; i < collection->CollectionSize(); ++i) {
            const game::InventoryItemBase* item = collection->Item(i).item();
            if (!item) continue;
            // Objects are told apart by address, not by id, so two separate axes are fine while
            // one axe listed in two slots is caught. Its units are then also added twice.
            if (!seen.insert(item).second) census.eachInOneSlot = false;
            census.units[item->ID()] += item->CurrentStackSize();
        }
    }
    return census;
}

TEST(PocketConservation, SeededUsesKeepEveryItemInOneSlotAndLoseOnlyWhatWasUsed) {
    // Declared before the game so that it is destroyed after it; the folder must exist for as long
    // as the game may write to it.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    game.Engine().StepFrames(60);
    platform::SceneManager::LoadScene("bunker_01");
    ASSERT_TRUE(game.Engine().RunUntil(
        [] {
            auto* saves = game::LocationSaveManager::Instance();
            // The active scene alone is not enough, because the location's parts and its save come
            // up afterwards. Where there is no save manager, there is nothing to wait for.
            return platform::SceneManager::GetActiveScene().name == "bunker_01" && game::LocationSettings::Instance() &&
                   game::LocationSceneController::Instance() && (!saves || saves->IsLoaded());
        },
        300));
    game.Engine().StepFrames(3);
    game::InventoryManager& manager = *game::InventoryManager::Current();
    game::InventoryPlayer& player =
        *game::PlayerMainCharacterController::Instance()->GetComponent<game::InventoryPlayer>();
    game::ItemCollectionBase& pocket = *player.skillbarCollection();
    game::LocationSceneController& hud = *game::LocationSceneController::Instance();

    // A fixed seed lets a failing round be replayed by its number. Adding or dropping a single
    // pick shifts all later draws.
    std::mt19937 random(80);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    int used = 0, equipped = 0;
    for (int round = 0; round < 40; ++round) {
        // A random fill of the bag now and then.
        if (pick(0, 2) == 0)
            for (int n = pick(1, 4); n > 0; --n) manager.AddItem(pick(0, 1) ? kBeans : kAxe, "Test", pick(1, 3));
        // A random item into the pocket's first slot.
        if (!pocket.Item(0u).item()) {
            std::uint32_t id = kBeans;
            switch (pick(0, 3)) {
                case 0: id = kBeans; break;
                case 1: id = pick(0, 1) ? kKnife : kAxe; break;
                case 2: id = kJacket; break;
                default: id = kBags[pick(0, 3)]; break;
            }
            game::InventoryItemBase& item = game::ItemController::Controller()->CreateItem(id);
            // Beans get a stack of 1 to 3, so the rounds cover both taking one from a stack and
            // using up the last one.
            if (id == kBeans) item.CurrentStackSize(static_cast<std::uint32_t>(pick(1, 3)));
            ASSERT_TRUE(pocket.SetItem(0u, &item)) << "round " << round;
        }
        const game::InventoryItemBase* inPocket = pocket.Item(0u).item();
        // The id and the kind are read before the use, since eating the last can may end the
        // object. Afterwards the pointer is compared but never followed.
        const std::uint32_t id = inPocket->ID();
        const bool plain = dynamic_cast<const game::EquippableInventoryItem*>(inPocket) == nullptr;
        const Census before = Count(player);
        ASSERT_TRUE(before.eachInOneSlot) << "round " << round;

        // Set afresh in each round, so cans eaten earlier can't leave the player too full to eat.
        game::GameManager::Instance()->Stats().SetFood(10, true);  // hungry: food is eaten
        hud.UsePocketItem();
        game.Engine().Step();

        const Census after = Count(player);
        EXPECT_TRUE(after.eachInOneSlot) << "round " << round << ", item " << id;
        const auto unitsOf = [](const Census& census, std::uint32_t each) -> std::uint64_t {
            return census.units.count(each) ? census.units.at(each) : 0;
        };
        // A tin is due exactly when the beans fell by one. Going from 7 beans to 6 takes the tins
        // from 2 to 3; if nothing was eaten, the tins must stay equal. Adding one to the later
        // count avoids subtracting unsigned numbers.
        const std::uint64_t tins = id == kBeans && unitsOf(after, kBeans) + 1 == unitsOf(before, kBeans) ? 1 : 0;
        EXPECT_EQ(unitsOf(after, kEmptyTin), unitsOf(before, kEmptyTin) + tins) << "round " << round << ": tins";
        for (const auto& [each, units] : before.units) {
            const std::uint64_t now = after.units.count(each) ? after.units.at(each) : 0;
            if (each == kEmptyTin) continue;
            // A plain item may also stay unused, so both no change and a loss of one pass.
            // Everything else, the equipment used included, must keep its exact total.
            if (each == id && plain) {
                EXPECT_TRUE(now == units || now + 1 == units) << "round " << round << ": item " << each << " " << units
                                                              << " -> " << now;
                used += now + 1 == units;
            } else {
                EXPECT_EQ(now, units) << "round " << round << ": item " << each << " (pocket " << id << ")";
            }
        }
        // The loop above knows only the ids held before the use. This one looks the other way and
        // catches an id that came from nowhere.
        for (const auto& [each, units] : after.units)
            EXPECT_TRUE(before.units.count(each) || each == kEmptyTin)
                << "round " << round << ": item " << each << " appeared";
        // The equipment has left the slot, which is now empty or holds another object, such as the
        // piece worn before.
        if (!plain && pocket.Item(0u).item() != inPocket) ++equipped;
        // What stayed in the pocket moves into an empty bag slot, so the next round brings a new item.
        if (pocket.Item(0u).item())
            for (game::ItemCollectionBase* bag : player.inventoryCollections()) {
                std::uint32_t slot = 0;
                while (slot < bag->CollectionSize() && bag->Item(slot).item()) ++slot;
                if (slot < bag->CollectionSize() && pocket.SwapSlots(0u, *bag, slot)) break;
            }
        // The move into the bag comes after the second census, so it needs a check of its own that
        // the item is not left in both places.
        ASSERT_TRUE(Count(player).eachInOneSlot) << "round " << round;
    }
    RecordProperty("food_used", used);
    // Without this, a run in which no equipment ever left the pocket would still pass every check
    // on totals.
    EXPECT_GT(equipped, 0) << "some equipment went on";
}

} // namespace
} // namespace locationstest
