// What the player wears comes back after the process is killed: a weapon,
// armour and a 10-slot bag on, a save point, SIGKILL. Whichever of the
// inventory and the equipment is restored first, the inventory has its 20
// slots plus the bag's 10, every item lies in its saved slot, the big-bag
// flag is set and the equipment's stats count once; a second restart changes
// nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/core/prefs/PrefsStore.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/stats/Stat.h"
#include "game/items/stats/StatsCollection.h"
#include "tests/game/BootedGame.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace playertest {
namespace {

// Content ids: 1 knife, 420 leather jacket (armour 8), 39 military backpack (10 slots), 21 wood.
enum : std::uint32_t { kKnifeId = 1, kJacketId = 420, kBagId = 39, kWoodId = 21 };

// "id x stack" per slot of both collections, the big-bag flag and the wearer's armour and damage.
std::string Snapshot() {
    std::ostringstream out;
    for (const char* name : {"Inventory", "Equipment"}) {
        const game::ItemCollectionBase* collection = game::ItemCollectionBase::FindByName(name);
        out << name << "[" << (collection ? collection->CollectionSize() : 0) << "]:";
        if (collection)
            for (const auto& slot : collection->Items())
                out << " " << (slot->item() ? std::to_string(slot->item()->ID()) + "x" +
                                                  std::to_string(slot->item()->CurrentStackSize())
                                            : "-");
        out << "\n";
    }
    out << "HasMilitaryBag " << game::CharacterUI::HasMilitaryBag() << "\n";
    game::ItemWorld* world = game::ItemWorld::Current();
    if (world && world->currentPlayer)
        for (const char* stat : {"Armor", "Damage"})
            if (const game::Stat* value = world->currentPlayer->Stats().Get("Combat", stat))
                out << stat << " " << value->currentValue() << "\n";
    return out.str();
}

// The boot scene with the inventory's or the equipment's saver waiting two frames.
std::filesystem::path SceneWithLateLoad(const std::filesystem::path& folder, const std::string& late) {
    std::ifstream in(std::filesystem::path(HF_CONTENT_DIR) / "scenes" / "InitializationServiceScene.json");
    std::ostringstream scene;
    scene << in.rdbuf();
    std::string text = scene.str();
    const std::string anchor = late == "Inventory" ? R"("collectionName": "Inventory", "slots": 20)"
                                                   : R"("collectionName": "Equipment")";
    const std::size_t at = text.find(anchor);
    if (at != std::string::npos) text.insert(at + anchor.size(), R"(, "waitFrames": 2)");
    const auto file = folder / ("Boot" + late + ".json");
    std::ofstream(file) << text;
    return file;
}

[[noreturn]] void EquipSaveAndWait(const std::filesystem::path& dataDir, const std::filesystem::path& expected,
                                   int reportFd) {
    char report = 'E';
    {
        gametest::BootedGame run(dataDir);
        game::InventoryManager* manager = run.StartUp(true) ? game::InventoryManager::Current() : nullptr;
        game::ItemCollectionBase* inventory = game::ItemCollectionBase::FindByName("Inventory");
        bool ok = manager && inventory;
        for (std::uint32_t id : {kKnifeId, kJacketId, kBagId}) {
            ok = ok && manager->AddItem(id, "Test", 1);
            game::InventoryItemBase* item = ok ? manager->FindInLootCollections(id) : nullptr;
            ok = ok && item && item->Use() == 1;
        }
        // Stacks in the bag's slots and beyond, so that positions matter.
        ok = ok && manager->AddItem(kWoodId, "Test", 120);
        ok = ok && inventory->CollectionSize() == 30 && inventory->SwapSlots(0, *inventory, 27) &&
             inventory->SwapSlots(1, *inventory, 19);
        std::ofstream(expected) << Snapshot();
        run.Engine().SetFocus(false);  // a save point
        run.Engine().SetPaused(true);
        if (ok) report = 'R';
        gametest::ReportAndAwaitKill(reportFd, report);
    }
}

TEST(EquipmentRestart, WhatWasWornIsOnAgainWhicheverSaverLoadsFirst) {
    for (const std::string late : {"Inventory", "Equipment"}) {
        SCOPED_TRACE("loading late: " + late);
        platform::testing::TemporaryFolder data;
        const auto expectedFile = data / "expected.txt";
        const gametest::KilledChild child =
            gametest::RunChildAndKill([&](int fd) { EquipSaveAndWait(data.Path(), expectedFile, fd); });
        ASSERT_EQ(child.report, 'R') << "the child did not equip and save";
        ASSERT_TRUE(child.killed);
        std::ifstream in(expectedFile);
        std::ostringstream expected;
        expected << in.rdbuf();
        ASSERT_NE(expected.str().find("Inventory[30]"), std::string::npos) << expected.str();
        ASSERT_NE(expected.str().find("HasMilitaryBag 1"), std::string::npos) << expected.str();

        const auto scene = SceneWithLateLoad(data.Path(), late);
        for (int restart = 1; restart <= 2; ++restart) {
            SCOPED_TRACE(restart);
            gametest::BootedGame run(data.Path(), scene);
            ASSERT_TRUE(run.StartUp(true));
            run.Engine().StepFrames(3);
            EXPECT_EQ(Snapshot(), expected.str());
            run.Engine().Quit();  // a save point; the next run must find the same
            gametest::ExpectNoErrors(run.log);
        }
    }
}

}  // namespace
}  // namespace playertest
