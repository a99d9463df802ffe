// The stats window: categories to their sections by name, hidden stats and
// categories left out, rebuilt on every show, a changed stat repainting its
// row, and the collection's events let go when it is replaced or the window goes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "game/items/stats/StatsCollection.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/widgets/Text.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "screens/inventory/stats/ExperienceStatUI.h"
#include "screens/inventory/InventoryUiTypes.h"
#include "screens/inventory/stats/StatCategoryUI.h"
#include "screens/inventory/stats/StatsWindowUI.h"
#include "ui/windows/UIWindow.h"

namespace inventoryuitest {
namespace {

using game::inventory::ExperienceStatUI;
using game::inventory::StatCategoryUI;
using game::inventory::StatsWindowUI;
using platform::GameObject;

// Builds a stats window by hand, with its three section containers and the two templates, without
// a collection. Each test gives it one through SetStats and then shows the window.
class StatsWindowUITest : public platform::testing::UiTestWorld {
protected:
    StatsWindowUITest() {
        game::inventory::RegisterInventoryUiComponents();
        platform::RectTransform& rect = MakeRect("StatsWindow", {0, 0}, {1200, 700});
        GameObject& go = rect.GetGameObject();
        // The object stays inactive while its components are added and wired, and is switched on
        // only at the end, so the window first becomes active with its containers and templates
        // already set.
        go.SetActive(false);
        window = &go.AddComponent<game::windows::UIWindow>();
        stats = &go.AddComponent<StatsWindowUI>();
        stats->defaultContainer = &MakeRect("Default", {-400, 0}, {380, 600}, &go.GetTransform());
        stats->lifeContainer = &MakeRect("Life", {0, 0}, {380, 600}, &go.GetTransform());
        stats->equipmentContainer = &MakeRect("Equipment", {400, 0}, {380, 600}, &go.GetTransform());
        // Templates lie off the window, inactive.
        platform::RectTransform& category = MakeRect("Category", {0, 0}, {380, 300});
        auto& section = category.GetGameObject().AddComponent<StatCategoryUI>();
        section.container = &MakeRect("Rows", {0, 0}, {380, 260}, &category.GetTransform());
        section.categoryName = &MakeRect("Name", {0, 0}, {380, 30}, &category.GetTransform()).GetGameObject().AddComponent<platform::Text>();
        category.GetGameObject().SetActive(false);
        platform::RectTransform& row = MakeRect("Row", {0, 0}, {380, 30});
        auto& rowView = row.GetGameObject().AddComponent<ExperienceStatUI>();
        rowView.statName = &MakeRect("Name", {0, 0}, {200, 30}, &row.GetTransform()).GetGameObject().AddComponent<platform::Text>();
        rowView.valueBar.text = &MakeRect("Value", {0, 0}, {200, 30}, &row.GetTransform()).GetGameObject().AddComponent<platform::Text>();
        // There is no player here, so the level callback answers with an empty optional.
        rowView.playerLevel = [] { return std::optional<std::int32_t>(); };
        row.GetGameObject().SetActive(false);
        stats->categoryTemplate = &section;
        stats->rowTemplate = &rowView;
        go.SetActive(true);
        Step();
    }

    // Puts a stat at 40 of 100 into the collection, which is why an untouched row reads "40/100".
    // The stat is shared with the collection, so the returned reference is good only while the
    // collection keeps it.
    game::Stat& Add(game::StatsCollection& collection, const std::string& category, const std::string& name,
                    bool shown = true) {
        // Each definition is allocated on its own, so its address stays put when later calls make
        // the vector grow.
        auto& definition = definitions.emplace_back(std::make_unique<game::StatDefinition>());
        definition->StatName = name;
        definition->Category = category;
        definition->ShowInUI = shown;
        definition->MaxValue = 100;
        definition->BaseValue = 40;
        auto stat = std::make_shared<game::Stat>(*definition);
        collection.Add(category, stat);
        return *stat;
    }

    // The category sections under a section container, by name.
    std::vector<std::string> Sections(const platform::WeakRef<platform::RectTransform>& container) const {
        std::vector<std::string> names;
        for (platform::Transform* child : container.Get()->GetTransform().Children())
            if (auto* section = child->GetGameObject().GetComponent<StatCategoryUI>())
                names.push_back(section->categoryName.Get()->GetText());
        return names;
    }
    // The name is taken from the stat the row is bound to, not from its label, so each pair ties
    // the painted value to the stat it belongs to. A row without a stat must not be passed through
    // here.
    static std::vector<std::string> Rows(const StatCategoryUI& section) {
        std::vector<std::string> values;
        for (platform::Transform* child : section.container.Get()->GetTransform().Children())
            if (auto* row = child->GetGameObject().GetComponent<ExperienceStatUI>())
                values.push_back(row->CurrentStat()->definition().StatName + "=" + row->valueBar.text.Get()->GetText());
        return values;
    }
    // Takes child 0 without looking at the count, so the container must already hold a section.
    // Where the number of sections matters, the tests check Sections as well.
    StatCategoryUI& OnlySection(const platform::WeakRef<platform::RectTransform>& container) const {
        return *container.Get()->GetTransform().GetChild(0)->GetGameObject().GetComponent<StatCategoryUI>();
    }

    // Owned by the fixture and therefore outliving the collections, which are locals of the test
    // bodies.
    std::vector<std::unique_ptr<game::StatDefinition>> definitions;
    // Both pointers are borrowed from the window's object and must not be used once a test has
    // destroyed it.
    game::windows::UIWindow* window = nullptr;
    StatsWindowUI* stats = nullptr;
};

TEST_F(StatsWindowUITest, CategoriesGoToTheSectionOfTheirNameAndHiddenOnesAreLeftOut) {
    game::StatsCollection collection;
    Add(collection, "Default", "Strength");
    // The hidden stat sits between two shown ones, so the expected rows check the omission and the
    // order together.
    Add(collection, "Default", "Secret", false);
    Add(collection, "Default", "Agility");
    Add(collection, "Life", "HP");
    // The only stat of its category is hidden, so not even an empty section with a heading may
    // appear.
    Add(collection, "Equipment", "Armor", false);
    Add(collection, "Combat", "Damage");
    stats->SetStats(&collection);
    window->Show();
    Step();

    struct Case {
        const char* section;
        const platform::WeakRef<platform::RectTransform>& container;
        std::vector<std::string> categories;
    };
    const Case cases[] = {
        {"Default", stats->defaultContainer, {"Default"}},
        {"Life", stats->lifeContainer, {"Life"}},
        {"Equipment: every stat hidden", stats->equipmentContainer, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Sections(c.container), c.categories) << c.section;
    EXPECT_EQ(Rows(OnlySection(stats->defaultContainer)), (std::vector<std::string>{"Strength=40/100", "Agility=40/100"}))
        << "in the collection's order, the hidden stat left out";
    EXPECT_EQ(Rows(OnlySection(stats->lifeContainer)), std::vector<std::string>{"HP=40/100"});
    EXPECT_EQ(stats->RowOf(*collection.Get("Combat", "Damage")), nullptr) << "\"Combat\" has no section";
    EXPECT_NE(OnlySection(stats->defaultContainer).LayoutElement(), nullptr) << "the rows' container has a layout element";
    EXPECT_TRUE(OnlySection(stats->defaultContainer).GetGameObject().ActiveSelf()) << "made from an inactive template";
}

TEST_F(StatsWindowUITest, EveryShowRebuildsTheWindowAndAChangedStatRepaintsItsRow) {
    game::StatsCollection collection;
    game::Stat& hp = Add(collection, "Life", "HP");
    stats->SetStats(&collection);
    EXPECT_TRUE(Sections(stats->lifeContainer).empty()) << "nothing before the window shows";
    window->Show();
    Step();
    // No Step follows, so the row has to be repainted by the time the setter returns.
    hp.SetCurrentValueRaw(75, true);
    EXPECT_EQ(Rows(OnlySection(stats->lifeContainer)), std::vector<std::string>{"HP=75/100"});

    // Added while the window is showing; the row is expected only after the next show, since that
    // is when the sections are rebuilt.
    Add(collection, "Life", "Water");
    window->Hide();
    window->Show();
    Step();
    EXPECT_EQ(Sections(stats->lifeContainer).size(), 1u) << "the old section is gone, not doubled";
    EXPECT_EQ(Rows(OnlySection(stats->lifeContainer)), (std::vector<std::string>{"HP=75/100", "Water=40/100"}));

    stats->SetEnabled(false);
    // The stat itself goes to 10 while its row keeps the 75 painted last, so the two differ on
    // purpose here.
    hp.SetCurrentValueRaw(10, true);
    EXPECT_EQ(Rows(OnlySection(stats->lifeContainer))[0], "HP=75/100") << "a disabled window does not repaint";
    stats->SetEnabled(true);
}

TEST_F(StatsWindowUITest, AReplacedCollectionOrADestroyedWindowIsNoLongerListenedTo) {
    game::StatsCollection first;
    game::Stat& old = Add(first, "Life", "HP");
    stats->SetStats(&first);
    window->Show();
    Step();
    // The row made for the old stat is remembered before the swap, because it is the one a
    // leftover subscription would repaint.
    ExperienceStatUI* row = stats->RowOf(old);
    ASSERT_NE(row, nullptr);

    game::StatsCollection second;
    Add(second, "Life", "Water");
    stats->SetStats(&second);
    // With the old subscription still in place the row would now read "90/100" instead of
    // "40/100".
    old.SetCurrentValueRaw(90, true);
    EXPECT_EQ(row->valueBar.text.Get()->GetText(), "40/100") << "the old collection's change reaches no row";

    // From here on neither stats nor window may be touched; only the collection is still used.
    platform::Destroy(stats->GetGameObject());
    Step();
    // The second collection outlives the window, so a handler left on it would run now on a
    // destroyed object. Getting past this line is the whole check.
    second.Get("Life", "Water")->SetCurrentValueRaw(5, true);
    SUCCEED() << "a change after the window is gone reaches nothing";
}

TEST_F(StatsWindowUITest, WithoutACategoryTemplateOrACollectionNothingIsBuilt) {
    game::StatsCollection collection;
    Add(collection, "Default", "Strength");
    // The first half has the template but no collection, and calls the repaint directly. The
    // second half has the collection but no template, and goes through a normal show.
    stats->RepaintAll();
    EXPECT_TRUE(Sections(stats->defaultContainer).empty()) << "no collection";
    stats->SetStats(&collection);
    stats->categoryTemplate = nullptr;
    window->Show();
    Step();
    EXPECT_TRUE(Sections(stats->defaultContainer).empty());
    // Sections sees only children with the category component; the child count also rules out any
    // other object left in the container.
    EXPECT_EQ(stats->defaultContainer.Get()->GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace inventoryuitest
