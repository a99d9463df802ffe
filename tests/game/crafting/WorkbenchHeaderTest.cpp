// The shipped workbench window's header and the window's routing with the
// shipped English texts: the level and speed lines, taps in upgrade mode,
// requests with no bench bound, the bench's blueprint after a hide, and the
// bench's copy lock, slot detaching and reload of its saved collections.

#include <gtest/gtest.h>

#include <optional>

#include "game/crafting/ContainerStorage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationDatabase.h"
#include "screens/crafting/workbench/WorkbenchHeaderView.h"
#include "tests/game/crafting/WorkbenchWindowFixture.h"
#include "tests/SourcePaths.h"

namespace craftingtest {
namespace {

class WorkbenchHeaderTest : public WorkbenchWindowFixture {
protected:
    WorkbenchHeaderTest() {
        // The shipped English table, unless the run has bound one already.
        if (!platform::LocalizationDatabase::Current()) {
            texts.emplace(platform::LocalizationDatabase::LoadFile(std::string(HF_CONTENT_DIR) + "/localization/table.json"));
            texts->Bind();
        }
    }
    ~WorkbenchHeaderTest() override {
        if (texts) texts->Unbind();
    }

    game::WorkbenchHeaderView& Header() { return *window->headerView.Get(); }
    std::string Line(platform::WeakRef<platform::Text> game::WorkbenchHeaderView::*field) {
        return TextOf(Header().*field);
    }

    std::optional<platform::LocalizationDatabase> texts;
};

TEST_F(WorkbenchHeaderTest, TheHeaderShowsTheLevelAndTheSpeedBonusInWholePercent) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow(2);  // level 2 runs at 1.5
    ASSERT_NE(window->headerView.Get(), nullptr) << "the shipped window has its header";
    EXPECT_EQ(Line(&game::WorkbenchHeaderView::levelText), "Level 2");
    EXPECT_EQ(Line(&game::WorkbenchHeaderView::speedText), "Speed +50%");

    struct Case {
        float factor;
        const char* line;
    };
    for (const Case& c : {Case{1.0f, ""}, Case{1.5f, "Speed +50%"}, Case{1.25f, "Speed +25%"},
                          Case{1.15f, "Speed +15%"}, Case{1.2f, "Speed +20%"}}) {
        game::WorkbenchSaveData saved = bench->saveData();
        saved.WorkbenchSpeedFactor = c.factor;
        saved.WorkbenchLevel = 3;
        game::CraftingWindowData data;
        data.saveData = saved;
        data.nameWorkbench = "Bench 1";
        window->SetData(data);
        window->SetCategory(bench->GetCategory());
        EXPECT_EQ(Line(&game::WorkbenchHeaderView::speedText), c.line) << c.factor;
        EXPECT_EQ(Line(&game::WorkbenchHeaderView::levelText), "Level 3") << c.factor;
    }
}

// Opening the window wakes each of its direct children, the templates'
// holder among them: the templates themselves stay out of sight.
TEST_F(WorkbenchHeaderTest, TheOpenWindowShowsNoneOfItsTemplates) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow(1);
    int templates = 0;
    for (platform::Transform* part : window->GetGameObject().GetTransform().Children()) {
        if (part->GetGameObject().Name() != "Templates") continue;
        for (platform::Transform* shape : part->Children()) {
            ++templates;
            EXPECT_FALSE(shape->GetGameObject().ActiveInHierarchy()) << shape->GetGameObject().Name();
        }
    }
    EXPECT_EQ(templates, 3);
}

// An upgrade paid from the panel shows the new level at once.
TEST_F(WorkbenchHeaderTest, AnUpgradeRefreshesTheHeader) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow();
    EXPECT_EQ(Line(&game::WorkbenchHeaderView::levelText), "Level 1");
    EXPECT_EQ(Line(&game::WorkbenchHeaderView::speedText), "Speed +20%");
    window->ShowUpgradePanel();
    Put(UpgradeSlots(), 0, kPlanks, 10);
    Put(UpgradeSlots(), 1, kNails, 5);
    Step();
    panel->Show(bench->GetCategory(), window->saveData());
    ASSERT_TRUE(panel->IsComplete());
    panel->resourceButton->onClick.Invoke();
    ASSERT_EQ(bench->saveData().WorkbenchLevel, 2);
    EXPECT_EQ(Line(&game::WorkbenchHeaderView::levelText), "Level 2");
    EXPECT_EQ(Line(&game::WorkbenchHeaderView::speedText), "Speed +50%");
}

// In upgrade mode a tapped bag item goes towards the upgrade, never onto an
// ingredient slot; back on the recipe list it goes to the ingredients.
TEST_F(WorkbenchHeaderTest, ATapGoesToTheShownPanel) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow();
    Put(*bag, 0, kPlanks, 10);
    window->ShowUpgradePanel();
    window->AddItem(*bag->Item(0u).item());
    EXPECT_EQ(Count(UpgradeSlots(), kPlanks), 10u);
    EXPECT_EQ(Count(Ingredients(), kPlanks), 0u);
    EXPECT_EQ(Count(bench->craftingItemsCollection(), kPlanks), 0u);

    Put(*bag, 1, kPlanks, 10);
    window->ShowRecipeList();
    window->AddItem(*bag->Item(1u).item());
    EXPECT_EQ(Count(Ingredients(), kPlanks), 10u);
    EXPECT_EQ(Count(UpgradeSlots(), kPlanks), 10u);
}

// Once the bench is left the window holds no callbacks: its requests do nothing.
TEST_F(WorkbenchHeaderTest, RequestsWithNoBenchBoundDoNothing) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow();
    Put(bench->craftingItemsCollection(), 0, kPlanks, 10);
    Put(bench->craftingItemsCollection(), 1, kNails, 2);
    bench->OnTriggerUnUsed(nullptr);
    EXPECT_EQ(window->NameWorkbench(), "");
    const std::string before = bench->saveData().ToJson();
    window->RequestStartCraft(&BlueprintOf(1));
    window->RequestFinishNow();
    window->RequestUpgrade();
    window->RequestSave();
    EXPECT_FALSE(bench->IsCrafting());
    EXPECT_EQ(bench->saveData().ToJson(), before);
    EXPECT_FALSE(game::PrefsStore::HasKey("NewWorkbenchData_Bench 1")) << "nothing saved";
}

// Hidden and used again, the same bench's blueprint is chosen anew from its record.
TEST_F(WorkbenchHeaderTest, TheSameBenchAfterAHideChoosesItsBlueprintFromItsRecord) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow();
    Put(bench->craftingItemsCollection(), 0, kStone, 3);
    bench->StartCraftFromWindow(&BlueprintOf(2), "Bench 1");
    ASSERT_EQ(bench->saveData().BlueprintId, 2);
    bench->OnTriggerUnUsed(nullptr);
    EXPECT_EQ(list->selectedBlueprint(), nullptr) << "the hide resets the list";
    bench->OnTriggerUsed(nullptr);
    ASSERT_NE(list->selectedBlueprint(), nullptr);
    EXPECT_EQ(list->selectedBlueprint()->BlueprintId, 2);
}

// Locked, neither copy moves an item between the bench and the window; the
// detach empties all three window collections and leaves the bench's items.
TEST_F(WorkbenchHeaderTest, TheCopyLockAndTheDetachKeepEveryItemInTheBench) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow();
    Put(bench->craftingItemsCollection(), 0, kStone, 3);
    game::InventoryItemBase& stone = *bench->craftingItemsCollection().Item(0u).item();
    bench->RefreshWindow();
    ASSERT_EQ(Ingredients().Item(0u).item(), &stone);
    Put(bench->upgradeItemsCollection(), 0, kPlanks, 4);

    bench->LockCopy();
    bench->CopyItemsFromDataCollectionToUI();
    EXPECT_EQ(UpgradeSlots().Item(0u).item(), nullptr) << "locked: nothing reaches the window";
    Ingredients().Item(0u).item(nullptr);
    bench->CopyItemsFromUIToDataCollection();
    EXPECT_EQ(bench->craftingItemsCollection().Item(0u).item(), &stone) << "locked: the window's change stays there";
    bench->UnlockCopy();
    bench->CopyItemsFromDataCollectionToUI();
    EXPECT_EQ(Ingredients().Item(0u).item(), &stone);
    EXPECT_NE(UpgradeSlots().Item(0u).item(), nullptr);

    bench->OnTriggerUnUsed(nullptr);
    for (game::ItemCollectionBase* c : {&Ingredients(), &Results(), &UpgradeSlots()})
        for (const auto& slot : c->Items()) EXPECT_EQ(slot->item(), nullptr) << c->collectionName;
    EXPECT_EQ(Slots(bench->craftingItemsCollection())[0], std::to_string(kStone) + "x3");
    EXPECT_EQ(stone.ItemCollection, &bench->craftingItemsCollection());
    EXPECT_EQ(Count(bench->upgradeItemsCollection(), kPlanks), 4u);
}

// The reload reads the saved collections again and shows them in the window.
TEST_F(WorkbenchHeaderTest, TheReloadShowsTheSavedCollectionsAgain) {
    MakeBenchCatalog();
    ExpectError("lists 10 recipes for 9 tabs");
    OpenWindow();
    Put(bench->craftingItemsCollection(), 1, kStone, 7);
    bench->SaveAll();
    bench->craftingItemsCollection().Clear(false);
    Put(bench->craftingItemsCollection(), 0, kNails, 1);
    bench->RefreshWindow();

    bench->ReloadContainer();
    EXPECT_EQ(Slots(bench->craftingItemsCollection())[0], "-");
    EXPECT_EQ(Slots(bench->craftingItemsCollection())[1], std::to_string(kStone) + "x7");
    EXPECT_EQ(Slots(Ingredients())[1], std::to_string(kStone) + "x7");
    EXPECT_EQ(Ingredients().Item(0u).item(), nullptr);
    EXPECT_EQ(Ingredients().Item(1u).item(), bench->craftingItemsCollection().Item(1u).item());
}

} // namespace
} // namespace craftingtest
