#pragma once
// The shipped workbench window prefab over a workbench of the test catalogue:
// planks (stack 20), nails and stone (stack 50) and wood (stack 10), ten
// recipes for the prefab's nine tabs, three upgrade levels, a bag of twelve slots, the gold
// and the shop opener the panels use, and the window opened at the bench.

#include <cstdint>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/crafting/WorkbenchUpgradedEvent.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Prefab.h"
#include "screens/ScreenTypes.h"
#include "ui/general/GeneralSettingsManager.h"
#include "screens/crafting/workbench/WorkbenchCraftingWindow.h"
#include "screens/crafting/workbench/WorkbenchIngredientSlot.h"
#include "screens/crafting/workbench/WorkbenchResultSlot.h"
#include "screens/crafting/workbench/WorkbenchRecipeList.h"
#include "screens/crafting/workbench/WorkbenchUpgradePanel.h"
#include "tests/game/crafting/WorkbenchFixture.h"

namespace craftingtest {

enum : std::uint32_t {
    kPlanks = kCloth,  // stack 20
    kNails = kNailsW,
    kStone = kStoneW,
};

// Heard upgrades, as "level currency id".
class UpgradeLog : public platform::Object {
    HF_TYPE_BODY(UpgradeLog)
public:
    std::vector<std::string> seen;
    void On(const game::WorkbenchUpgradedEvent& e) {
        seen.push_back(std::to_string(e.CraftLevel) + " " + e.Currency + " " + e.Id);
    }
};
HF_TYPE(UpgradeLog, "Tests.Crafting.UpgradeLog", HF_BASES(platform::Object))

class WorkbenchWindowFixture : public WorkbenchFixture {
public:
    WorkbenchWindowFixture() {
        game::screens::RegisterScreens();
        game::RegisterGameComponents();
        // The slot views' pools hang under the settings manager, as in the game.
        platform::GameObject& managers = platform::GameObject::Create("_Managers");
        managers.SetActive(false);
        managers.AddComponent<game::general::GeneralSettingsManager>().settings = &settings;
        managers.SetActive(true);
        // The test catalogue has its own category, not the shipped one the prefab names.
        ExpectError("No crafting category entity found for id Workbench");
        manager.AddLootCollection(*bag);
        // Away from home the storage counts, takes and removes through the player's collections.
        game::inventory::HomeStorageInventory::Instance();
        bus.Subscribe<game::WorkbenchUpgradedEvent>(&upgrades, &UpgradeLog::On);
    }
    ~WorkbenchWindowFixture() override {
        bus.Unsubscribe<game::WorkbenchUpgradedEvent>(&upgrades, &UpgradeLog::On);
        if (bench) platform::DestroyImmediate(bench->GetGameObject());
        bench = nullptr;
        if (root) platform::DestroyImmediate(*root);
    }

    // 1: 10 planks + 2 nails -> 1 wood, 30 s; 2: 3 stone -> 2 nails; 3: level 3, 1 nail -> 1 wood;
    // 4: no result rows; 5-10: 1 stone -> 1 stone. Upgrades 100-102 of levels 1-3.
    void MakeBenchCatalog() {
        auto level3 = Recipe(3, 10.0f);
        level3.WorkbenchLevel = 3;
        auto up1 = Level(100, 1, 1.2f), up2 = Level(101, 2, 1.5f), up3 = Level(102, 3, 1.0f);
        up1.WorkbenchUpgradeCount = 2;
        up2.WorkbenchUpgradeCount = 150;
        up3.WorkbenchUpgradeCount = 4;
        MakeCatalog({Recipe(1, 30.0f), Recipe(2, 20.0f), level3, Recipe(4, 10.0f), Recipe(5, 10.0f), Recipe(6, 10.0f),
                     Recipe(7, 10.0f), Recipe(8, 10.0f), Recipe(9, 10.0f), Recipe(10, 10.0f), up1, up2, up3},
                    {{1, 10, kPlanks}, {1, 2, kNails}, {2, 3, kStone}, {3, 1, kNails}, {4, 1, kStone}, {5, 1, kStone},
                     {6, 1, kStone}, {7, 1, kStone}, {8, 1, kStone}, {9, 1, kStone}, {10, 1, kStone},
                     {100, 10, kPlanks}, {101, 10, kPlanks}, {101, 5, kNails}, {102, 1, kStone}},
                    {{1, 1, kWood}, {2, 2, kNails}, {3, 1, kWood}, {5, 1, kStone}, {6, 1, kStone}, {7, 1, kStone},
                     {8, 1, kStone}, {9, 1, kStone}, {10, 1, kStone}, {100, 1, kWood}, {101, 1, kWood},
                     {102, 1, kWood}},
                    "1;2;3;4;5;6;7;8;9;10", "100;101;102");
    }

    // The shipped prefab, then the workbench (which finds it), started and used.
    game::WorkbenchCraftingWindow& OpenWindow(std::int32_t level = 1) {
        ExpectError("RepaintResultItems current.ResultItemsEntityEntity.Items == null");
        auto* prefab = platform::Resources::Load<platform::Prefab>("Crafting/WorkbenchCraftingWindow");
        EXPECT_NE(prefab, nullptr);
        root = platform::Instantiate(*prefab);
        Step();
        window = platform::FindObjectOfType<game::WorkbenchCraftingWindow>(true);
        EXPECT_NE(window, nullptr);
        list = window->recipeList.Get();
        panel = window->upgradePanel.Get();
        list->clock = [this] { return now; };
        list->productionModifier = &production;
        panel->bus = &bus;
        panel->currency = &currency;
        panel->shopOpener = [this](const std::string& category) { shops.push_back(category); };
        if (level > 1) {
            game::WorkbenchSaveData saved;
            saved.NameWorkbench = "NewWorkbenchData_Bench 1";
            saved.WorkbenchLevel = level;
            game::PrefsStore::SetString(saved.NameWorkbench, saved.ToJson());
        }
        Open();
        bench->OnTriggerUsed(nullptr);
        Step();
        return *window;
    }

    game::ItemCollectionBase& Ingredients() { return window->LayoutCollection(); }
    game::ItemCollectionBase& Results() { return window->RewardCollection(); }
    game::ItemCollectionBase& UpgradeSlots() { return window->UpgradeCollection(); }

    static bool Shown(const platform::Behaviour* b) { return b && b->GetGameObject().ActiveInHierarchy(); }
    static bool Shown(const platform::GameObject* o) { return o && o->ActiveInHierarchy(); }
    static std::string TextOf(const platform::WeakRef<platform::Text>& t) { return t ? t->GetText() : "<none>"; }
    // The "held/needed" of ingredient slot i's view.
    std::string CountText(std::size_t i) {
        game::WorkbenchIngredientSlot* view = list->IngredientSlot(i);
        return view ? TextOf(view->countText) : "<no slot view>";
    }
    game::WorkbenchRecipeTab& Tab(std::size_t i) { return *list->tabs.at(i).Get(); }
    void SelectRecipe(std::int32_t id) {
        for (const auto& tab : list->tabs)
            if (tab->CurrentBlueprint() && tab->CurrentBlueprint()->BlueprintId == id) tab->tabButton->onClick.Invoke();
    }
    // What the player holds of an id, in the bag and every window and bench collection.
    std::uint32_t Everywhere(std::uint32_t id) {
        return Count(*bag, id) + Count(Ingredients(), id) + Count(Results(), id) + Count(UpgradeSlots(), id);
    }

    game::general::GeneralSettings settings;
    std::unique_ptr<game::ItemCollectionBase> bag = itemstest::ItemCatalogueParts::MakeCollection(12, "Bag");
    game::GameManagerCurrencyController currency{nullptr, &bus};
    std::vector<std::string> shops;
    UpgradeLog upgrades;
    platform::GameObject* root = nullptr;
    game::WorkbenchCraftingWindow* window = nullptr;
    game::WorkbenchRecipeList* list = nullptr;
    game::WorkbenchUpgradePanel* panel = nullptr;
};

} // namespace craftingtest
