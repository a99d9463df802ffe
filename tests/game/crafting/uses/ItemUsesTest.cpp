// What the big item description says an item is for and where it comes
// from, worked out from the shipped crafting tables: the order of the lists,
// one line per result and per station upgrade, furniture left out, and the
// "HowUse" tab built once per item.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintModel.h"
#include "game/crafting/CraftingContentCheck.h"
#include "game/crafting/uses/CraftingSourcesController.h"
#include "game/crafting/uses/CraftingSourcesModel.h"
#include "game/crafting/uses/ItemUsageDescriptor.h"
#include "game/items/IItemBase.h"
#include "platform/engine/GameObject.h"
#include "tests/game/items/ShippedItemsFixture.h"
#include "tests/SourcePaths.h"

namespace craftingtest {

// A provider that counts how often it is asked and passes the question on.
class CountingUses : public platform::Behaviour, public game::IItemUsageProvider {
    HF_TYPE_BODY(CountingUses)
public:
    std::optional<std::vector<game::ItemUsageLine>> UsagesFor(const game::IItemBase& definition) override {
        ++asked;
        return inner->UsagesFor(definition);
    }
    game::IItemUsageProvider* inner = nullptr;
    int asked = 0;
};
HF_TYPE(CountingUses, "Tests.Crafting.CountingUses", HF_BASES(platform::Behaviour))

namespace {

enum : std::uint32_t {
    kGrilledMeat = 10,
    kWood = 21,
    kMetalScrap = 23,
    kGeneratorPart = 36,
    kToken = 45,
    kWorkbenchKit = 55,
    kTable = 128,
    kPlanks = 136,
};

class ItemUsesTest : public itemstest::ShippedItemsOn<gametest::CoreWorld> {
protected:
    ItemUsesTest() {
        const auto content = game::CraftingContent::Load(std::filesystem::path(HF_CONTENT_DIR) / "balance");
        blueprints.InjectBalance(content.categories);
        blueprints.InjectBalance(content.blueprints);
        blueprints.InjectBalance(content.required);
        blueprints.InjectBalance(content.results);
        blueprints.Initialize();
        catalog.SetModel(&blueprints);
        catalog.Initialize();
        sources.SetModel(&model);
        sources.Inject();
    }

    std::string Name(std::uint32_t id) { return controller.GetItemConfig(id).NameLocalize(); }
    std::vector<std::string> Texts(std::uint32_t id) {
        std::vector<std::string> out;
        if (auto lines = sources.UsagesFor(controller.GetItemConfig(id)))
            for (const auto& line : *lines) out.push_back(line.Text);
        return out;
    }

    game::BlueprintModel blueprints;
    platform::GameObject& object = platform::GameObject::Create("Crafting");
    game::BlueprintCatalog& catalog = object.AddComponent<game::BlueprintCatalog>();
    game::CraftingSourcesModel& model = object.AddComponent<game::CraftingSourcesModel>();
    game::CraftingSourcesController& sources = object.AddComponent<game::CraftingSourcesController>();
};

TEST_F(ItemUsesTest, PlanksListTheHeroTableFirstThenTheStationsThenOneUpgrade) {
    const auto lines = sources.UsagesFor(controller.GetItemConfig(kPlanks));
    ASSERT_TRUE(lines.has_value());
    const std::vector<std::string> texts = Texts(kPlanks);
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts.front(), Name(kTable)) << "the hero's own table recipe comes first";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), Name(kTable)), 1) << "a second table recipe adds no line";
    EXPECT_TRUE(lines->front().Action) << "a hero recipe opens in the blueprints window";
    // The hero's stone axe and stone pickaxe take planks too.
    EXPECT_EQ(lines->at(1).Text, Name(60));
    EXPECT_EQ(lines->at(2).Text, Name(61));
    EXPECT_EQ(lines->at(3).Text, Name(31)) << "then the workbench's wooden wall";
    EXPECT_TRUE(lines->at(3).Action) << "a station with its own item opens the result's description";
    // The home building list has no station item: its lines do nothing when pressed.
    const auto floor = std::find_if(lines->begin(), lines->end(), [&](auto& l) { return l.Text == Name(120); });
    ASSERT_NE(floor, lines->end());
    EXPECT_FALSE(floor->Action);
    // Three workbench upgrades need planks: one line, the last.
    const auto upgrades = std::count_if(lines->begin(), lines->end(),
                                        [](auto& l) { return l.Kind == game::ItemUsageLineKind::CraftUpgrade; });
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(lines->back().Kind, game::ItemUsageLineKind::CraftUpgrade);
    EXPECT_EQ(lines->back().ItemId, kWorkbenchKit);
    EXPECT_EQ(lines->back().Text, Name(kWorkbenchKit) + " upgrade");
    EXPECT_FALSE(lines->back().Action);
    // The furniture list's chest and bed need planks too, but furniture is built, not
    // crafted (its table is listed once, for the hero's recipe).
    ASSERT_NE(catalog.GetCategory("Furniture"), nullptr);
    for (std::uint32_t furniture : {127u, 34u})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), Name(furniture)), 0) << furniture;
}

TEST_F(ItemUsesTest, AStationListsWhatItMakesAfterWhatUsesIt) {
    const std::vector<std::string> texts = Texts(kGeneratorPart);
    // Used by the two mechanisms, and the melting plant's own item: what it makes,
    // then what its improved form (a station of the same item) makes.
    const std::vector<std::string> expected = {Name(129), Name(130), Name(134), Name(135), Name(kMetalScrap),
                                               Name(801)};
    EXPECT_EQ(texts, expected);
}

TEST_F(ItemUsesTest, TheCategoriesSplitIntoHeroAndStationsWithoutFurniture) {
    const std::vector<std::string> hero = model.Hero(catalog);
    const std::vector<std::string> stations = model.Workbench(catalog);
    EXPECT_EQ(hero, (std::vector<std::string>{"Hero", "Clothes"}));
    EXPECT_EQ(std::count(stations.begin(), stations.end(), "Furniture"), 0);
    EXPECT_EQ(stations.front(), "Workbench");
}

TEST_F(ItemUsesTest, SourcesGiveEachHeroRecipeAndEachStationOnce) {
    struct Case {
        std::uint32_t item;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        // Two hero recipes make the table: two entries.
        {kTable, {"Can be crafted", "Can be crafted"}},
        // Two bonfire recipes grill meat: one entry for the bonfire.
        {kGrilledMeat, {"Bonfire"}},
        {kPlanks, {"Workbench"}},
    };
    for (const Case& c : cases) {
        const auto entries = sources.SourcesFor(controller.GetItemConfig(c.item));
        ASSERT_TRUE(entries.has_value()) << c.item;
        std::vector<std::string> labels;
        for (const auto& entry : *entries) labels.push_back(entry.label);
        EXPECT_EQ(labels, c.labels) << c.item;
    }
    EXPECT_FALSE(sources.SourcesFor(controller.GetItemConfig(kToken)).has_value()) << "nothing makes a token";
}

TEST_F(ItemUsesTest, AnItemNothingUsesHasNoTabAndEachItemIsWorkedOutOnce) {
    auto& counting = object.AddComponent<CountingUses>();
    counting.inner = &sources;
    auto& tab = object.AddComponent<game::ItemUsageDescriptor>();
    tab.AddProvider(counting);
    EXPECT_FALSE(tab.HasContent(controller.GetItemConfig(kToken)));
    EXPECT_FALSE(tab.HasContent(controller.GetItemConfig(kToken)));
    EXPECT_EQ(counting.asked, 1);
    EXPECT_TRUE(tab.HasContent(controller.GetItemConfig(kWood)));
    std::vector<std::size_t> shown;
    const auto connection = tab.OnShowWindow.Connect(
        [&](const std::vector<game::ItemUsageLine>* lines) { shown.push_back(lines ? lines->size() : 0); });
    tab.ShowTab(&controller.GetItemConfig(kWood), "HowUse");
    tab.ShowTab(&controller.GetItemConfig(kWood), "WhereFind");
    EXPECT_EQ(counting.asked, 2);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_GT(shown[0], 0u);
    EXPECT_EQ(shown[1], 0u) << "another tab chosen: none";
}

}  // namespace
}  // namespace craftingtest
