// The shipped boot scene brings the player's collections up in the inventory
// manager; items granted in one run are found again, slot for slot, in the next
// run over the same data folder.
#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "game/core/GameBootstrap.h"
#include "game/core/PrefsStore.h"
#include "game/items/ICollectionItem.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemCollectionBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace itemstest {
namespace {

// Content ids: 1 knife (stack 1), 8 apple (stack 10), 21 wood (stack 50).
enum : std::uint32_t { kKnifeId = 1, kAppleId = 8, kWoodId = 21 };

class GameRun {
public:
    explicit GameRun(const std::filesystem::path& dataDir) : capture_(log, true), engine_(Options(dataDir)) {
        game::RegisterGameComponents();
        platform::SceneManager::RegisterFile("Boot", -1,
                                             std::filesystem::path(HF_CONTENT_DIR) / "scenes" / "InitializationServiceScene.json");
        platform::SceneManager::LoadScene("Boot");
        engine_.Step();
    }
    ~GameRun() {
        if (!engine_.HasQuit()) engine_.Quit();
    }
    bool StartUp() {
        return engine_.RunUntil(
            [] {
                auto* root = game::GameBootstrap::Instance();
                return root && root->StartupDone();
            },
            30);
    }
    platform::Engine& Engine() { return engine_; }
    // Stack per slot (0 = empty) and the item ids, of the collection so named.
    static std::vector<std::pair<std::uint32_t, std::uint32_t>> Slots(const std::string& name) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> slots;
        const game::ItemCollectionBase* collection = game::ItemCollectionBase::FindByName(name);
        if (!collection) return slots;
        for (const auto& slot : collection->Items())
            slots.emplace_back(slot->item() ? slot->item()->ID() : 0, slot->item() ? slot->item()->CurrentStackSize() : 0);
        return slots;
    }

    platform::MemoryLogSink log;

private:
    static platform::EngineOptions Options(const std::filesystem::path& dataDir) {
        platform::EngineOptions options;
        options.contentDir = HF_CONTENT_DIR;
        options.dataDir = dataDir;
        options.persistentPreferences = true;
        return options;
    }
    platform::ScopedLogSink capture_;
    platform::Engine engine_;
};

void ExpectNoErrors(const platform::MemoryLogSink& log) {
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "unexpected error: " << entry.message;
}

TEST(InventoryBoot, GrantedItemsAreFoundAgainSlotForSlotAfterARestart) {
    platform::testing::TemporaryFolder data;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> inventory, skillbar;
    {
        GameRun run(data.Path());
        ASSERT_TRUE(run.StartUp());
        game::InventoryManager* manager = game::InventoryManager::Current();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->LootCollections().size(), 2u) << "the inventory and the skill bar";
        EXPECT_TRUE(manager->AddItem(kWoodId, "Pickup", 75));
        EXPECT_TRUE(manager->AddItem(kAppleId, "Pickup", 3));
        EXPECT_TRUE(manager->AddItem(kKnifeId, "Reward", 1));
        // Move one stack to another slot, so that positions matter.
        game::ItemCollectionBase* main = game::ItemCollectionBase::FindByName("Inventory");
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(main->SwapSlots(0, *main, 7));
        EXPECT_EQ(manager->GetItemCount(kWoodId, false), 75u);
        inventory = GameRun::Slots("Inventory");
        skillbar = GameRun::Slots("Skillbar");
        run.Engine().Quit();  // a save point
        ExpectNoErrors(run.log);
    }
    GameRun again(data.Path());
    ASSERT_TRUE(again.StartUp());
    EXPECT_EQ(GameRun::Slots("Inventory"), inventory);
    EXPECT_EQ(GameRun::Slots("Skillbar"), skillbar);
    ASSERT_NE(game::InventoryManager::Current(), nullptr);
    EXPECT_EQ(game::InventoryManager::Current()->GetItemCount(kWoodId, false), 75u);
    ExpectNoErrors(again.log);
}

}  // namespace
}  // namespace itemstest
