// Which progress container a crafting station gets under each sharing setting,
// a station's container never handed out once the station is gone, and the
// capped buy-back list.

#include <gtest/gtest.h>

#include <memory>

#include "game/crafting/CraftingProgressContainer.h"
#include "game/items/sharing/CraftingProgressSharingDataStructure.h"
#include "game/items/sharing/VendorBuyBackDataStructure.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/items/ShippedItemsFixture.h"

namespace itemstest {

// A bare behaviour that plays the crafting station, so a test can tie a container to a real engine
// object and then destroy it.
class TestStation : public platform::Behaviour {
    HF_TYPE_BODY(TestStation)
};
HF_TYPE(TestStation, "Tests.Items.TestStation", HF_BASES(platform::Behaviour))

namespace {

using game::CraftingProgressContainer;
using Setting = game::CraftingProgressSharingSetting;
using Sharing = game::CraftingProgressSharingDataStructure<CraftingProgressContainer>;

class SharingStructuresTest : public ShippedItemsFixture {
protected:
    // Makes a structure with a fresh single container and a factory that counts its calls. The
    // factory captures the fixture and reads station when it runs, not when it is made, so a test
    // may set station afterwards, but the structure must not be used once the fixture is gone. The
    // created count carries on over repeated calls.
    Sharing MakeSharing() {
        single = std::make_shared<CraftingProgressContainer>();
        return Sharing(
            [this](game::ICraftingActionValidator*, std::int32_t id) {
                auto made = std::make_shared<CraftingProgressContainer>();
                made->instanceID = id;
                // Ties the container to its station; the structure can later tell from this object
                // that the station is gone. It is null in tests that set no station.
                made->validatorObject = station;
                ++created;
                return made;
            },
            single, 4);
    }
    // The container handed to the structure for the single-instance setting; each MakeSharing call
    // replaces it.
    std::shared_ptr<CraftingProgressContainer> single;
    // Read by the factory at each creation, so it must be set before the Get that should use it.
    platform::Behaviour* station = nullptr;
    int created = 0;
};

TEST_F(SharingStructuresTest, EachSettingHandsOutItsContainer) {
    Sharing sharing = MakeSharing();
    {
        SCOPED_TRACE("single instance for any category, nothing listed");
        // Station ids 1 and 2 and categories 7 and 8 all lead to the same object, so neither
        // number matters under this setting.
        EXPECT_EQ(sharing.Get(nullptr, 1, 7, Setting::ForceSingleInstance), single);
        EXPECT_EQ(sharing.Get(nullptr, 2, 8, static_cast<Setting>(5)), single) << "any value above 1";
        EXPECT_EQ(sharing.ToArray(0, 7, Setting::Default).size(), 0u);
        // The single container was passed in ready made, so the factory has not run.
        EXPECT_EQ(created, 0);
    }
    {
        SCOPED_TRACE("default: one per station id within a category");
        auto first = sharing.Get(nullptr, 1, 3, Setting::Default);
        auto second = sharing.Get(nullptr, 2, 3, Setting::Default);
        EXPECT_NE(first, second);
        // Asking again for station 1 returns the container made the first time instead of a new
        // one.
        EXPECT_EQ(sharing.Get(nullptr, 1, 3, Setting::Default), first);
        EXPECT_EQ(sharing.ToArray(0, 3, Setting::Default).size(), 2u);
        // Removes station 1's entry and leaves station 2's, so the category goes from two
        // containers to one.
        sharing.Remove(1, 3, Setting::Default);
        EXPECT_EQ(sharing.ToArray(0, 3, Setting::Default).size(), 1u);
    }
    {
        SCOPED_TRACE("per category: the first station's container for all");
        // Station 10 asks first and its container is created; station 11 then gets that one
        // although its own id differs.
        auto first = sharing.Get(nullptr, 10, 4, Setting::ForceSingleInstancePerCategory);
        EXPECT_EQ(sharing.Get(nullptr, 11, 4, Setting::ForceSingleInstancePerCategory), first);
        EXPECT_NE(sharing.Get(nullptr, 10, 5, Setting::ForceSingleInstancePerCategory), first) << "another category";
    }
    // Category 3 still held station 2's container at this point. An empty list from the second
    // structure shows that the state lies outside the single object and is reset by constructing a
    // new one.
    Sharing fresh = MakeSharing();
    EXPECT_EQ(fresh.ToArray(0, 3, Setting::Default).size(), 0u) << "a new structure replaces the shared state";
}

TEST_F(SharingStructuresTest, AGoneStationsContainerIsReplacedNotHandedOut) {
    Sharing sharing = MakeSharing();
    auto& stationObject = platform::GameObject::Create("Workbench");
    // Set before the first Get, because the factory copies the pointer into the container it makes
    // there.
    station = &stationObject.AddComponent<TestStation>();
    auto shared = sharing.Get(nullptr, 1, 2, Setting::ForceSingleInstancePerCategory);
    EXPECT_EQ(sharing.Get(nullptr, 2, 2, Setting::ForceSingleInstancePerCategory), shared);
    platform::DestroyImmediate(stationObject);
    // Cleared so that the replacement container is not tied to the destroyed station.
    station = nullptr;
    // The same request that returned the shared container a moment ago must now create another,
    // since the station behind the old one no longer exists.
    auto next = sharing.Get(nullptr, 2, 2, Setting::ForceSingleInstancePerCategory);
    EXPECT_NE(next, shared);
    EXPECT_EQ(sharing.ToArray(0, 2, Setting::Default).size(), 1u) << "the stale one was dropped";
}

TEST_F(SharingStructuresTest, TheBuyBackListKeepsTwoAndLowersStacks) {
    // The last argument is the cap: the third Add pushes the list past 2 and the first item falls
    // out.
    game::VendorBuyBackDataStructure<game::InventoryItemBase> buyBack(4, false, "Trader", 2);
    game::InventoryItemBase& first = Make(kShippedWood, 10);
    game::InventoryItemBase& second = Make(kShippedWood, 5);
    game::InventoryItemBase& third = Make(kShippedBeans, 3);
    buyBack.Add(&first);
    buyBack.Add(&second);
    buyBack.Add(&third);
    const auto items = buyBack.ToArray();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(world.Owns(&first)) << "the oldest item is destroyed";
    // The count adds up stack sizes, not entries: the stack of 10 went with the first item and the
    // stack of 5 remains.
    EXPECT_EQ(buyBack.GetCount(kShippedWood), 5);

    // Remove finds its entry by the probe's ItemIndex, so the probe needs no id. Index 0 is now
    // the second item, since the first was dropped.
    game::InventoryItemBase probe;
    probe.ItemIndex = 0;
    buyBack.Remove(probe, 2);
    EXPECT_EQ(second.CurrentStackSize(), 3u) << "a partial amount only lowers the stack";
    // The stack holds 3 at this point. Stack sizes are unsigned, so a plain 3 - 7 would wrap to a
    // huge number; the entry is removed instead and the beans are left.
    buyBack.Remove(probe, 7);
    EXPECT_FALSE(world.Owns(&second)) << "more than the stack removes the element, never wraps";
    EXPECT_EQ(buyBack.ToArray().size(), 1u);
    // One entry is left, at index 0, so 5 is out of range and the request is ignored.
    probe.ItemIndex = 5;
    buyBack.Remove(probe, 1);
    EXPECT_EQ(buyBack.ToArray().size(), 1u) << "an index past the list changes nothing";

    game::VendorBuyBackDataStructure<game::InventoryItemBase> sharedA(2, true, "Raiders", 3);
    game::VendorBuyBackDataStructure<game::InventoryItemBase> sharedB(2, true, "Raiders", 3);
    // Added through one structure and counted through the other: both are marked as shared and
    // carry the same name, so they reach the same list.
    sharedA.Add(&Make(kShippedStew, 2));
    EXPECT_EQ(sharedB.GetCount(kShippedStew), 2) << "one list per category for every shared structure";
}

}  // namespace
}  // namespace itemstest
