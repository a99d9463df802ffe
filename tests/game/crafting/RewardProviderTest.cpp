// The rewards catalogue: items by reward id, the zero row of an unknown id,
// item values, rarity sprites and styles, prices and their listeners, which
// entities a price update reaches, and the replacement of an entity.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "game/crafting/RewardProvider.h"
#include "platform/assets/Sprite.h"
#include "platform/runtime/Errors.h"
#include "tests/platform/engine/TestWorld.h"

namespace craftingtest {

class PriceRecorder : public platform::Object {
    HF_TYPE_BODY(PriceRecorder)
public:
    std::vector<double> prices;
    void OnPrice(double price) { prices.push_back(price); }
};
HF_TYPE(PriceRecorder, "Tests.Crafting.PriceRecorder", HF_BASES(platform::Object))

namespace {

using game::RewardRarity;

game::RewardConfig Reward(std::int32_t id, std::string purchase = "") {
    game::RewardConfig row;
    row.RewardId = id;
    row.RewardType = game::RewardConfigType::LOOTBOX;
    row.Currency = game::RewardCurrency::Gold;
    row.PurchaseId = std::move(purchase);
    return row;
}

game::RewardItem Item(std::int32_t reward, std::string name, RewardRarity rare = RewardRarity::Grey) {
    game::RewardItem row;
    row.RewardId = reward;
    row.ItemName = std::move(name);
    row.Count = 1;
    row.Rare = rare;
    return row;
}

class RewardProviderTest : public platform::testing::TestWorld {
protected:
    RewardProviderTest() {
        provider.InjectBalance(std::vector<game::RewardConfig>{Reward(5, "pack_5"), Reward(6, "%dynamic%"), Reward(7),
                                                               Reward(8, "pack_8")});
        provider.InjectBalance(std::vector<game::RewardItem>{Item(5, "wood"), Item(6, "stone"), Item(5, "nails"),
                                                             Item(9, "orphan")});
        provider.InjectBalance(std::vector<game::ItemValueBalance>{{21, 5}, {22, 3}, {21, 9}});
        game::RewardViewCollection assets;
        assets.VoidSprite = &voidSprite;
        assets.RareSprite = {&grey, &blue};
        game::RarityStyle greyStyle;
        greyStyle.Rare = "Grey";
        game::RarityStyle lowerBlue;
        lowerBlue.Rare = "blue";  // names compare exactly: this matches nothing
        assets.RareColor = {greyStyle, lowerBlue};
        provider.SetAssets(assets);
        provider.Initialize();
    }

    platform::Sprite voidSprite{"Void", {1, 1}};
    platform::Sprite grey{"Grey", {1, 1}};
    platform::Sprite blue{"Blue", {1, 1}};
    game::RewardProvider provider;
};

TEST_F(RewardProviderTest, RewardIdsResolveToTheirRowsOrToNothing) {
    auto names = [&](std::int32_t id) {
        std::vector<std::string> out;
        for (const game::RewardItem& item : provider.GetRewardItems(id)) out.push_back(item.ItemName);
        return out;
    };
    EXPECT_EQ(names(5), (std::vector<std::string>{"wood", "nails"})) << "table order";
    EXPECT_EQ(names(6), (std::vector<std::string>{"stone"}));
    EXPECT_TRUE(names(7).empty()) << "a reward without rows";
    EXPECT_TRUE(names(9).empty()) << "rows without a reward make no entity";
    EXPECT_EQ(&provider.GetRewardItems(40), &provider.GetRewardItems(41)) << "one shared empty list";

    const game::RewardConfig pivot = provider.GetPivot(5);
    EXPECT_EQ(pivot.RewardType, game::RewardConfigType::LOOTBOX);
    const game::RewardConfig zero = provider.GetPivot(70);
    EXPECT_EQ(zero.RewardId, 0);
    EXPECT_EQ(zero.RewardType, game::RewardConfigType::PACK);
    EXPECT_EQ(zero.Currency, game::RewardCurrency::Real);
    EXPECT_TRUE(zero.PurchaseId.empty());

    game::RewardProvider doubled;
    doubled.InjectBalance(std::vector<game::RewardConfig>{Reward(5), Reward(5), Reward(6)});
    doubled.Initialize();
    EXPECT_THROW(
        {
            try {
                doubled.GetPivot(5);
            } catch (const platform::InvalidOperationError& error) {
                EXPECT_STREQ(error.what(), "Multiple entity founded 5");
                throw;
            }
        },
        platform::InvalidOperationError)
        << "two rows of one id fail the lookup";
    EXPECT_EQ(doubled.GetPivot(6).RewardId, 6) << "the other ids still look up";
}

TEST_F(RewardProviderTest, ItemValuesTakeTheFirstRowAndReportAMissingOne) {
    ExpectError("ItemValue balance not found for Id 99");
    EXPECT_EQ(provider.GetItemValue(21), 5);
    EXPECT_EQ(provider.GetItemValue(22), 3);
    EXPECT_EQ(provider.GetItemValue(99), -1);

    ExpectError("ItemValue Balance == null");
    game::RewardProvider bare;
    bare.Initialize();
    EXPECT_EQ(bare.GetItemValue(21), -1);
}

TEST_F(RewardProviderTest, RaritySpritesAndStylesMatchTheNameExactly) {
    struct Case {
        RewardRarity rare;
        const platform::Sprite* rewardSprite;
        const platform::Sprite* raritySprite;
        bool hasStyle;
    };
    const std::vector<Case> cases = {
        {RewardRarity::Grey, &grey, &grey, true},
        {RewardRarity::Blue, &blue, &blue, false},
        {RewardRarity::Purple, &voidSprite, nullptr, false},
    };
    for (const Case& c : cases) {
        const game::RewardItem item = Item(5, "wood", c.rare);
        EXPECT_EQ(provider.GetRewardSprite(item), c.rewardSprite) << game::RarityName(c.rare);
        EXPECT_EQ(provider.GetRaritySprite(c.rare), c.raritySprite) << game::RarityName(c.rare);
        EXPECT_EQ(provider.GetRarityStyle(item) != nullptr, c.hasStyle) << game::RarityName(c.rare);
    }
}

TEST_F(RewardProviderTest, PriceListenersHearNewPricesOnly) {
    game::RewardEntity& entity = *provider.RewardEntities().at(5);
    PriceRecorder heard;
    PriceRecorder plain;
    entity.SetPrice(1.99);
    entity.AddOnChangePrice({&heard, &PriceRecorder::OnPrice});
    entity._onChangePrice().Add({&plain, &PriceRecorder::OnPrice});
    EXPECT_EQ(heard.prices, (std::vector<double>{1.99})) << "called once at once";
    EXPECT_TRUE(plain.prices.empty());
    entity.SetPrice(1.99);
    entity.SetPrice(2.49);
    EXPECT_EQ(heard.prices, (std::vector<double>{1.99, 2.49}));
    EXPECT_EQ(plain.prices, (std::vector<double>{2.49}));
    entity.RemoveOnChangePrice({&heard, &PriceRecorder::OnPrice});
    entity.SetPrice(3.0);
    EXPECT_EQ(heard.prices.size(), 2u);
}

TEST_F(RewardProviderTest, PriceUpdatesSkipDynamicAndEmptyProductsAndUnknownPrices) {
    std::vector<std::string> asked;
    const std::map<std::string, double> store = {{"pack_5", 4.99}, {"%dynamic%", 1.0}};
    provider.RewardEntities().at(8)->SetPrice(0.5);
    provider.UpdatePrices([&](const std::string& purchase) -> std::optional<double> {
        asked.push_back(purchase);
        const auto found = store.find(purchase);
        return found == store.end() ? std::nullopt : std::optional<double>(found->second);
    });
    EXPECT_EQ(asked, (std::vector<std::string>{"pack_5", "pack_8"}));
    EXPECT_EQ(provider.RewardEntities().at(5)->Price(), 4.99);
    EXPECT_EQ(provider.RewardEntities().at(6)->Price(), 0.0);
    EXPECT_EQ(provider.RewardEntities().at(8)->Price(), 0.5) << "no price from the store: the old one stays";
}

TEST_F(RewardProviderTest, AReplacedEntityIsServedAndUpdatesLeaveIt) {
    auto dynamic = std::make_shared<game::RewardEntity>(6, std::vector<game::RewardItem>{Item(6, "gold")}, "pack_gold");
    provider.ReplaceRewardEntity(dynamic);
    EXPECT_EQ(provider.GetRewardItems(6).at(0).ItemName, "gold");
    provider.UpdatePrices([](const std::string&) -> std::optional<double> { return 9.0; });
    EXPECT_EQ(dynamic->Price(), 0.0) << "the holders keep the entities they built";

    const auto before = provider.RewardEntities();
    provider.ReplaceRewardEntity(std::make_shared<game::RewardEntity>(77, std::vector<game::RewardItem>{}, ""));
    EXPECT_EQ(provider.RewardEntities(), before) << "an unknown id is not stored";
}

TEST(BackgroundSpriteCatalog, AnUnknownNameGivesTheFirstSprite) {
    platform::Sprite a{"Grey", {1, 1}}, b{"Red", {1, 1}};
    game::BackgroundSpriteCatalog catalog;
    catalog.sprites = {&a, &b};
    EXPECT_EQ(catalog.GetSprite("Red"), &b);
    EXPECT_EQ(catalog.GetSprite("Gold"), &a);
    EXPECT_EQ(game::BackgroundSpriteCatalog().GetSprite("Red"), nullptr);
}

} // namespace
} // namespace craftingtest
