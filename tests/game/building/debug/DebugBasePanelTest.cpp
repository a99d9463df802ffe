// The developer's base panel on the shipped home: it is there only in a
// developer's run; its buttons give exactly what they show; the built-in
// layout replaces the base or, when it does not read, nothing; the layout
// upload sends nothing without an https endpoint and reports what the request
// came to; the test file lives in the data folder and is read off the frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "game/building/BuildingCollectionStorage.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/debug/DebugBaseLayout.h"
#include "game/building/debug/DebugLayoutUpload.h"
#include "game/building/debug/DebugPanelFold.h"
#include "game/building/debug/DebugTestFile.h"
#include "game/building/debug/DebugWndController.h"
#include "game/core/developer/DeveloperMode.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/ShippedHome.h"

namespace debugtest {
namespace {

using Panel = game::DebugWndController;

// The shipped home in a developer's run.
class DeveloperHome : public gametest::ShippedHome {
protected:
    void SetUp() override {
        gametest::ShippedHome::SetUp();
        panel = gametest::Only<Panel>();
        ASSERT_NE(panel, nullptr) << "the home's developer canvas holds the base panel";
    }
    void Frames(int count) { game_->Engine().StepFrames(count); }
    // Steps until the status changes from `from`, at most `frames` frames.
    std::string StatusAfter(const std::string& from, int frames) {
        for (int i = 0; i < frames && panel->Status() == from; ++i) Frames(1);
        return panel->Status();
    }
    static std::vector<platform::GameObject*> Buttons(const platform::WeakRef<platform::GameObject>& container) {
        std::vector<platform::GameObject*> out;
        if (platform::GameObject* live = container.Get())
            for (platform::Transform* child : live->GetTransform().Children())
                if (!child->GetGameObject().IsDestroyFlagged()) out.push_back(&child->GetGameObject());
        return out;
    }
    static void Press(platform::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    static game::BuildingItemsModel& Base() { return *game::GameManager::Instance()->BuildingDataModel(); }
    static std::size_t StoredItems() {
        return game::BuildingCollectionStorage::Deserialize(
                   game::BuildingCollectionStorage::Decompress(game::PrefsStore::GetString(game::BuildingCollectionStorage::kKey)))
            .BuildingItems.size();
    }

    game::ScopedDeveloperMode developer_{true};
    Panel* panel = nullptr;
};

TEST_F(DeveloperHome, ThePanelListsTheKnownResourcesAndEveryFurnitureBlueprint) {
    ASSERT_EQ(panel->resources.size(), 74u);
    EXPECT_EQ(Buttons(panel->resourceContainer).size(), 74u) << "every listed name is one of our items";
    EXPECT_EQ(Buttons(panel->furnitureContainer).size(), game::InventoryManager::Current()->GetFurnitureBlueprints().size());
    EXPECT_TRUE(Buttons(panel->branchContainer).empty());
    ASSERT_NE(panel->roofSwitchLabel.Get(), nullptr);
    EXPECT_EQ(panel->roofSwitchLabel->GetText(), "Roof:False");
    // Folded over the game's buttons until its button opens it.
    auto* fold = panel->GetComponent<game::DebugPanelFold>();
    ASSERT_TRUE(fold && fold->body.Get());
    EXPECT_FALSE(fold->body->ActiveSelf());
    Press(fold->button.Get());
    EXPECT_TRUE(fold->body->ActiveSelf());
}

// Seeded presses: each changes the player's items by exactly what the pressed
// button gives, or, when the inventory refuses it, not at all.
TEST_F(DeveloperHome, EveryPressGivesExactlyItsButtonsItemsOrNothing) {
    game::InventoryManager& inventory = *game::InventoryManager::Current();
    game::ItemController& items = *game::ItemController::Controller();
    struct Give {
        platform::Button* button;
        std::uint32_t itemId;
        std::uint32_t count;
    };
    std::vector<Give> gives;
    for (platform::GameObject* object : Buttons(panel->resourceContainer)) {
        const game::IItemBase* item = items.GetItemConfigByName(object->Name());
        ASSERT_NE(item, nullptr) << object->Name();
        std::uint32_t count = 1;
        for (const game::DebugResourceEntry& entry : panel->resources)
            if (entry.name == item->ItemName()) {
                count = static_cast<std::uint32_t>(entry.count);
                break;
            }
        gives.push_back({object->GetComponent<platform::Button>(), item->ID(), count});
    }
    for (const game::BlueprintEntity* blueprint : inventory.GetFurnitureBlueprints()) {
        const auto& row = blueprint->ResultItems.Items.front();
        for (platform::GameObject* object : Buttons(panel->furnitureContainer))
            if (object->Name() == items.GetItemConfig(row.ItemId()).ItemName()) {
                gives.push_back({object->GetComponent<platform::Button>(), row.ItemId(), row.Amount()});
                break;
            }
    }
    ASSERT_GT(gives.size(), 74u);
    std::mt19937 random(110);
    int refused = 0;
    for (int press = 0; press < 60; ++press) {
        const Give& give = gives[std::uniform_int_distribution<std::size_t>(0, gives.size() - 1)(random)];
        const std::int32_t before = inventory.GetItemCount(give.itemId);
        const bool fits = inventory.CanAddItem(items.GetItemConfig(give.itemId), give.count);
        Press(give.button);
        const std::int32_t after = inventory.GetItemCount(give.itemId);
        EXPECT_EQ(after - before, fits ? static_cast<std::int32_t>(give.count) : 0)
            << "press " << press << " of item " << give.itemId;
        if (!fits) ++refused;
    }
    SUCCEED() << refused << " presses refused";
}

TEST_F(DeveloperHome, TheBuiltInLayoutReplacesTheBaseAndStaysSaved) {
    Press(panel->loadLayoutButton.Get());
    EXPECT_EQ(panel->Status(), game::DebugBaseLayout::kLoaded);
    // A walled room of nine floors: eleven walls and a door, a bed and a chest.
    EXPECT_EQ(Base().Items().size(), 23u);
    EXPECT_EQ(Base().CountFloors(), 9);
    EXPECT_EQ(Base().CountConstructions(), 12);
    EXPECT_EQ(game::BuildingAssistant::Instance()->DrawnItems().size(), 23u) << "the base is drawn again";
    EXPECT_EQ(StoredItems(), 23u);
    // The model's next save writes the same base, not the old one.
    Base().RequestSave();
    Base().SaveIfRequested();
    EXPECT_EQ(StoredItems(), 23u);
    // The walls join into one room.
    Press(panel->roomsButton.Get());
    EXPECT_EQ(Buttons(panel->branchContainer).size(), 1u);
}

struct BadLayout {
    const char* name;
    std::string text;
    const char* statusStart;
};

TEST_F(DeveloperHome, ALayoutThatDoesNotReadIsRefusedAndNothingChanges) {
    const BadLayout cases[] = {
        {"not xml", "<BuildingCollection><BuildingItems><BuildingItem>", "The layout does not read"},
        {"unknown blueprint",
         "<BuildingCollection><BuildingItems><BuildingItem><blueprintName>Castle</blueprintName><cellI>1</cellI>"
         "<cellJ>1</cellJ><rotateAngle>0</rotateAngle><position>Left</position><durability>1</durability>"
         "</BuildingItem></BuildingItems></BuildingCollection>",
         "The layout names an unknown blueprint: 'Castle'"},
        {"empty", "", Panel::kEmptyLayout},
    };
    const std::string stored = game::PrefsStore::GetString(game::BuildingCollectionStorage::kKey);
    const std::size_t items = Base().Items().size();
    const std::size_t drawn = game::BuildingAssistant::Instance()->DrawnItems().size();
    for (const BadLayout& c : cases) {
        SCOPED_TRACE(c.name);
        panel->builtInLayout = c.text;
        Press(panel->loadLayoutButton.Get());
        EXPECT_EQ(panel->Status().rfind(c.statusStart, 0), 0u) << panel->Status();
        EXPECT_EQ(panel->statusLabel->GetColor(), (platform::Color{1, 0, 0, 1}));
        EXPECT_EQ(game::PrefsStore::GetString(game::BuildingCollectionStorage::kKey), stored);
        EXPECT_EQ(Base().Items().size(), items);
        EXPECT_EQ(game::BuildingAssistant::Instance()->DrawnItems().size(), drawn);
    }
}

struct EndpointCase {
    const char* endpoint;
    const char* status;  // at once
    bool sent;
};

TEST_F(DeveloperHome, TheLayoutGoesOnlyToAnHttpsEndpointAndTheStatusFollowsTheRequest) {
    const EndpointCase cases[] = {
        {"", game::DebugLayoutUpload::kNoEndpoint, false},
        {"http://127.0.0.1:9/layout", game::DebugLayoutUpload::kNotHttps, false},
        {"https://127.0.0.1:9/layout", game::DebugLayoutUpload::kSending, true},
    };
    for (const EndpointCase& c : cases) {
        SCOPED_TRACE(c.endpoint);
        panel->layoutEndpoint = c.endpoint;
        Press(panel->sendLayoutButton.Get());
        EXPECT_EQ(panel->Status(), c.status);
        if (!c.sent) continue;
        // Nothing listens on the port: the request fails, and the status says so.
        const std::string outcome = StatusAfter(c.status, 300);
        EXPECT_EQ(outcome.rfind("Sending failed: ", 0), 0u) << outcome;
    }
    // The body holds the version and the layout, and nothing that names the player.
    EXPECT_EQ(game::DebugLayoutUpload::Body("1.4", "a b&c"), "v=1.4&p=a%20b%26c");
}

TEST_F(DeveloperHome, TheTestFileIsWrittenInTheDataFolderAndReadOffTheFrame) {
    const std::filesystem::path file = platform::Application::persistentDataPath() / game::DebugTestFile::kFileName;
    std::filesystem::remove(file);
    for (int write = 0; write < 2; ++write) {
        const std::string before = panel->Status();
        Press(panel->writeTestFileButton.Get());
        StatusAfter(before, 100);
    }
    EXPECT_TRUE(std::filesystem::exists(file));
    Press(panel->readTestFileButton.Get());
    for (int i = 0; i < 100 && panel->TestFileText() != "1, 2"; ++i) Frames(1);
    EXPECT_EQ(panel->TestFileText(), "1, 2");

    // A folder in the file's place: the write fails, and the status shows it.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    const std::string before = panel->Status();
    Press(panel->writeTestFileButton.Get());
    EXPECT_EQ(StatusAfter(before, 100).rfind("Cannot write", 0), 0u) << panel->Status();
    std::filesystem::remove(file);
}

struct FileText {
    const char* name;
    std::string text;
    std::vector<std::int32_t> values;
};

TEST(DebugTestFile, ATextThatDoesNotParseReadsEmpty) {
    const FileText cases[] = {
        {"two values", "<TestSA><Items><Item>3</Item><Item>-1</Item></Items></TestSA>", {3, -1}},
        {"as written", game::DebugTestFile::Write({7, 8}), {7, 8}},
        {"no file", "", {}},
        {"not xml", "<TestSA><Items>", {}},
        {"another root", "<Other><Items><Item>1</Item></Items></Other>", {}},
        {"not a number", "<TestSA><Items><Item>1</Item><Item>x</Item></Items></TestSA>", {}},
    };
    for (const FileText& c : cases) EXPECT_EQ(game::DebugTestFile::Parse(c.text), c.values) << c.name;
}

// A player's run: the base panel is not there at all.
class PlayersHome : public gametest::ShippedHome {};

TEST_F(PlayersHome, HasNoBasePanel) { EXPECT_TRUE(platform::FindObjectsOfType<Panel>(true).empty()); }

} // namespace
} // namespace debugtest
