// The description tabs behind the views: effect keys split with empty parts
// kept, the where-to-find sources asked once per item, and the locations
// source clamping complexity and leaving out places it cannot show.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/items/description/ItemDescriptorStatsAndEffectsController.h"
#include "game/items/description/ItemDescriptorWhereFindController.h"
#include "game/items/description/LocationsAssetCollection.h"
#include "game/map/description/DescriptionLocationsModel.h"
#include "game/map/description/DescriptorLocationsController.h"
#include "platform/engine/GameObject.h"
#include "tests/game/items/ShippedItemsFixture.h"

namespace itemstest {

// A source that counts how often it is asked.
class CountingSource : public platform::Behaviour, public game::IItemSourceDescriptor {
    HF_TYPE_BODY(CountingSource)
public:
    // The count goes up before the answer is chosen, so a refusal is counted too. An empty
    // optional means the source does not know the item; otherwise the answer is a list with one
    // default-built entry, enough for a test that looks at sizes alone.
    std::optional<std::vector<game::WhereToFindParameters>> SourcesFor(const game::IItemBase&) override {
        ++asked;
        if (!answers) return std::nullopt;
        return std::vector<game::WhereToFindParameters>(1);
    }
    int asked = 0;
    bool answers = true;
};
HF_TYPE(CountingSource, "Tests.Items.CountingSource", HF_BASES(platform::Behaviour))

namespace {

class DescriptionTabsTest : public ShippedItemsOn<gametest::CoreWorld> {};

TEST(DescriptionTabs, EffectKeysKeepTheirEmptyParts) {
    using C = game::ItemDescriptorStatsAndEffectsController;
    // The nothing between the two semicolons stays as a part of its own. Were it dropped, Stop
    // would move from index 2 to index 1. A text without a semicolon comes back as a single part.
    EXPECT_EQ(C::SplitKeys("Heal;;Stop"), (std::vector<std::string>{"Heal", "", "Stop"}));
    EXPECT_EQ(C::SplitKeys("Heal"), (std::vector<std::string>{"Heal"}));
}

TEST_F(DescriptionTabsTest, SourcesAreAskedOncePerItem) {
    auto& go = platform::GameObject::Create("Description");
    auto& tab = go.AddComponent<game::ItemDescriptorWhereFindController>();
    auto& knows = go.AddComponent<CountingSource>();
    // The second source answers nothing, so the test also covers remembering a refusal. If the tab
    // kept positive answers alone, this one would be asked again by the second HasContent.
    auto& silent = go.AddComponent<CountingSource>();
    silent.answers = false;
    tab.AddSource(knows);
    tab.AddSource(silent);
    const game::IItemBase& wood = controller.GetItemConfig(kShippedWood);
    EXPECT_TRUE(tab.HasContent(wood));
    EXPECT_TRUE(tab.HasContent(wood));
    // Two HasContent calls have led to one question per source. The silent source was asked as
    // well, so the tab does not stop at the first source that knows the item.
    EXPECT_EQ(knows.asked, 1);
    EXPECT_EQ(silent.asked, 1);
    std::vector<std::size_t> shown;
    // 99 stands for a null list, which keeps it apart from an empty list, recorded as 0.
    const auto connection1 = tab.OnShowWindow.Connect([&](const std::vector<game::WhereToFindParameters>* list) { shown.push_back(list ? list->size() : 99); });
    // The tab's own name, WhereFind, brings the one remembered entry. Another tab's name still
    // fires the signal, but with null, giving 1 and then 99.
    tab.ShowTab(&wood, "WhereFind");
    tab.ShowTab(&wood, "StatsAndEffects");
    EXPECT_EQ(shown, (std::vector<std::size_t>{1, 99}));
    // The switch comes after wood has been answered and before stone is first asked about. With
    // both sources now refusing, stone gets no content; another wood query would show the
    // remembered answer instead.
    knows.answers = false;
    const game::IItemBase& stone = controller.GetItemConfig(22);
    EXPECT_FALSE(tab.HasContent(stone)) << "an item no source knows has no tab";
}

TEST_F(DescriptionTabsTest, TheLocationsSourceClampsAndSkips) {
    // Two patterns cover the three errors counted at the end, as both rejected rows start with
    // this same text.
    ExpectError("DescriptionLocationsConfig row");
    ExpectError("There is no icon for the location Quarry");
    // The collection stays owned by this local for the length of the test; the controller is given
    // just its address.
    auto owned = std::make_unique<game::LocationsAssetCollection>();
    game::LocationsAssetCollection& pictures = *owned;
    // Three backgrounds and three colours make 2 the highest usable index, so the complexities 7
    // and -2 used below fall outside on either side.
    pictures.BackgroundsLocations = {"Bg0", "Bg1", "Bg2"};
    pictures.ColorLocation = {{1, 1, 1, 255}, {2, 2, 2, 255}, {3, 3, 3, 255}};
    // The sprite is found for OldMill by the last part of its path. Quarry has no sprite, which
    // brings on the missing-icon error later. The list must be set before FillIconsFromSprites
    // reads it.
    pictures.LocationSprites = {"Icons/OldMill"};
    pictures.FillIconsFromSprites();

    auto& go = platform::GameObject::Create("Places");
    // The object stays inactive until rows, model and pictures are all in place. Activating it
    // sooner could run the start-up work, which filters the rows, on half-filled data.
    go.SetActive(false);
    auto& places = go.AddComponent<game::DescriptionLocationsModel>();
    // Rows 0 and 3 are good. Row 1 names a location that has no view parameters below, and row 2
    // names an item that is not in the catalogue.
    places.Configs = {{"OldMill", "wood"}, {"Nowhere", "wood"}, {"OldMill", "no_such_item"}, {"Quarry", "wood"}};
    game::LocationViewParametersConfig mill, quarry;
    mill.LocationId = "OldMill";
    mill.Complexity = 7;
    quarry.LocationId = "Quarry";
    quarry.Complexity = -2;
    places.ConfigsLocation = {mill, quarry};
    auto& source = go.AddComponent<game::DescriptorLocationsController>();
    source.SetModel(&places);
    source.locationsAssets = &pictures;
    go.SetActive(true);
    Step();
    ASSERT_EQ(places.Configs.size(), 2u) << "the unknown location and item rows were left out";
    const auto rows = source.SourcesFor(controller.GetItemConfig(kShippedWood));
    ASSERT_TRUE(rows.has_value());
    // Quarry is still listed although it has no icon: a missing picture leaves an empty icon name,
    // while a missing location or item removes the row.
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].Icon, "Bg2") << "a complexity past the last background takes the last";
    // Colour and background use the same clamped index: 7 becomes 2 here, and -2 becomes 0 for
    // Quarry.
    EXPECT_EQ((*rows)[0].color, (platform::Color32{3, 3, 3, 255}));
    EXPECT_EQ((*rows)[0].LocationIcon, "Icons/OldMill");
    EXPECT_EQ((*rows)[1].Icon, "Bg0");
    EXPECT_EQ((*rows)[1].LocationIcon, "") << "no icon for Quarry";
    // No row names item 22, and the answer is an empty optional, not an empty list, which is how
    // the tab tells that a source knows nothing.
    EXPECT_FALSE(source.SourcesFor(controller.GetItemConfig(22)).has_value());
    const auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 3u);
    // The messages count rows as they were configured. The item error says row 2 although row 1
    // was also rejected, so an author can find the line in the original list.
    EXPECT_NE(errors[0].message.find("DescriptionLocationsConfig row 1, field LocationName"), std::string::npos);
    EXPECT_NE(errors[1].message.find("DescriptionLocationsConfig row 2, field ItemName"), std::string::npos);
    EXPECT_NE(errors[2].message.find("There is no icon for the location Quarry"), std::string::npos);
}

}  // namespace
}  // namespace itemstest
