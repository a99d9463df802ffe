#pragma once
// The crafting windows and stations on a headless engine: a small catalogue
// ("Bench" 3 x 3, "Pair" 1 x 2), a hidden layout window of 4 layout and 2
// reward slots, stations that find it, and a bag of six slots.

#include <memory>
#include <string>
#include <vector>

#include "game/crafting/CraftingLayoutTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "screens/crafting/CraftingWindowLayoutUI.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "tests/game/crafting/CraftingFixture.h"
#include "ui/windows/UIWindow.h"

namespace craftingtest {

class CraftingWindowFixture : public CraftingFixture {
protected:
    CraftingWindowFixture() { manager.AddLootCollection(*bag); }
    // The windows and stations go while the item world they refer to still stands.
    ~CraftingWindowFixture() override { DestroyMade(); }
    void DestroyMade() {
        for (auto& made : objects)
            if (platform::GameObject* go = made.Get()) platform::Destroy(*go);
        objects.clear();
        Step();
    }

    // 1: 2 planks → 1 axe; 2: 2 planks and 1 stone → 4 nails and 1 axe. "Bench" is 3 x 3, "Pair" 1 x 2.
    void MakeBenchCatalog() {
        game::CraftingCategoryConfig bench = Category("Bench", "1;2");
        bench.Rows = 3;
        bench.Cols = 3;
        game::CraftingCategoryConfig pair = Category("Pair", "1");
        pair.Rows = 1;
        pair.Cols = 2;
        // Rounds shorter than a few frames, so that a craft is done within a test's steps.
        game::CraftingBlueprintConfig axe = Blueprint(1), nails = Blueprint(2);
        axe.CraftingTimeDuration = nails.CraftingTimeDuration = 0.05f;
        catalog = &MakeCatalog({axe, nails}, {{1, 1, kAxe}, {2, 4, kNails}, {2, 1, kAxe}},
                               {{1, 2, kPlanks}, {2, 2, kPlanks}, {2, 1, kStone}}, {bench, pair});
    }

    // A hidden layout window of 4 layout slots and 2 reward slots on `category`, named `windowName`.
    game::CraftingWindowLayoutUI& MakeWindow(const std::string& category, const std::string& windowName = "Workbench",
                                             bool reference = false) {
        platform::GameObject& go = platform::GameObject::Create(windowName);
        go.AddComponent<platform::RectTransform>();
        go.SetActive(false);
        auto& ui = go.AddComponent<game::windows::UIWindow>();
        ui.windowName = windowName;
        objects.emplace_back(&go);
        auto& window = go.AddComponent<game::CraftingWindowLayoutUI>();
        window.CategoryId = category;
        window.layoutSlots = 4;
        window.rewardSlots = 2;
        window.layoutIsReference = reference;
        window.NameText = &MakeText("Name", go);
        window.DescriptionText = &MakeText("Description", go);
        platform::GameObject& results = platform::GameObject::Create("Results");
        results.AddComponent<platform::RectTransform>();
        results.GetTransform().SetParent(&go.GetTransform(), false);
        window.ResultsContainer = &results.GetTransform();
        window.ResultSlotTemplate = &MakeSlotTemplate();
        go.SetActive(true);
        Step();
        return window;
    }

    platform::Text& MakeText(const std::string& name, platform::GameObject& parent) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.AddComponent<platform::RectTransform>();
        go.GetTransform().SetParent(&parent.GetTransform(), false);
        return go.AddComponent<platform::Text>();
    }

    game::inventory::ItemCollectionSlotUI& MakeSlotTemplate() {
        platform::GameObject& go = platform::GameObject::Create("ResultSlot");
        go.AddComponent<platform::RectTransform>();
        auto& view = go.AddComponent<game::inventory::ItemCollectionSlotUI>();
        go.SetActive(false);
        return view;
    }

    // A station named so, of `slots` ingredient slots and 2 result slots on "Bench", made after the window it finds.
    template <class Station = game::CraftingLayoutTrigger>
    Station& MakeStation(const std::string& name = "Station 1", std::uint32_t slots = 9,
                         game::CraftingProgressSharingSetting share = game::CraftingProgressSharingSetting::Default,
                         std::uint32_t rewardSlots = 2) {
        platform::GameObject& go = platform::GameObject::Create("Station");
        go.SetActive(false);
        objects.emplace_back(&go);
        auto& station = go.AddComponent<Station>();
        station.shareSetting = share;
        station.categoryId = "Bench";
        station.uniqueName = name;
        station.craftingSlots = slots;
        station.rewardSlots = rewardSlots;
        go.SetActive(true);
        Step();
        return station;
    }

    static int Previews(game::CraftingWindowBase& window) { return window.ResultsContainer.Get()->ChildCount(); }

    // The shipped translation of a key, else the fallback.
    static std::string TextOf(const char* key, const char* fallback) {
        std::string text;
        return platform::LocalizationManager::TryGetTranslation(key, text) && !text.empty() ? text : fallback;
    }

    bool Logged(const std::string& text) const { return log.Contains(text); }

    std::unique_ptr<game::ItemCollectionBase> bag = MakeCollection(6, "Bag");
    game::BlueprintCatalog* catalog = nullptr;
    platform::MemoryLogSink log;
    platform::ScopedLogSink logScope{log, true};
    std::vector<platform::WeakRef<platform::GameObject>> objects;
};

} // namespace craftingtest
