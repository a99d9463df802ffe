// Pricing a missing-resources pack: the first bundle whose step is above the
// items' value, never a "_new" id; the pack's entity then sells that bundle
// and the placements and the blueprint hear it. A pack holding an item that
// the catalogue or the value table does not know is not priced at all.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventManager.h"
#include "framework/models/ModelManager.h"
#include "game/core/GameControllersHost.h"
#include "game/core/events/GameEvents.h"
#include "game/crafting/BlueprintPackRecords.h"
#include "game/crafting/RewardProvider.h"
#include "game/monetisation/rewards/PriceController.h"
#include "game/monetisation/rewards/PriceStaticConfig.h"
#include "platform/engine/GameObject.h"
#include "tests/game/GameWorld.h"

namespace packpricingtest {

using game::PriceStaticConfig;

// The one reward id these tests use: the config in SetUp, the rows from Item(), the requests and
// Purchase() must agree on it, or the request and the entity that is read back would belong to
// different packs.
constexpr std::int32_t kPack = 960;

class PackRecorder : public platform::Object {
    HF_TYPE_BODY(PackRecorder)
public:
    std::vector<std::string> heard;
    // Flattens the event into one string so that type, value and state are compared together.
    // std::to_string prints a floating value with six decimals, which is why 3.2 is expected as
    // "3.200000".
    void OnValue(const game::PlacementValueEvent& e) {
        heard.push_back("value " + std::to_string(static_cast<int>(e.Type)) + " " + std::to_string(e.Value) +
                        (e.Active ? " on" : " off"));
    }
    void OnBlueprint(const game::BlueprintRewardEvent& e) {
        heard.push_back("blueprint " + std::to_string(e.BlueprintId) + " " + e.PurchaseId);
    }
};
HF_TYPE(PackRecorder, "Tests.Game.Rewards.PackRecorder", HF_BASES(platform::Object))

game::RewardItem Item(std::string name, std::int32_t count) {
    game::RewardItem row;
    row.RewardId = kPack;
    row.ItemName = std::move(name);
    row.Count = count;
    return row;
}

// The step must be strictly above the value: 9.99 still gets bundle10, while exactly 10.0 moves on
// to bundle15. From 100 upwards no step is above the value, and the largest bundle is the answer.
TEST(PriceStaticConfigTest, ChoosesTheFirstBundleAboveTheValue) {
    const std::vector<std::pair<double, std::string>> cases{
        {0.0, "bundle1"},   {3.2, "bundle4"},    {9.99, "bundle10"},   {10.0, "bundle15"},
        {10.5, "bundle15"}, {50.0, "bundle60"},  {99.0, "bundle100"},  {100.0, "bundle100"},
        {1000.0, "bundle100"}};
    for (const auto& [value, bundle] : cases) EXPECT_EQ(PriceStaticConfig::BundleFor(value), bundle) << value;
    EXPECT_EQ(PriceStaticConfig::PriceStep("bundle10_new"), 10);
    EXPECT_EQ(PriceStaticConfig::PriceStep("bundle4"), 4);
    // Counts in whole tenths and divides, so no rounding error builds up over the sweep. It covers
    // 0.0 to 110.0, which goes past the last step and so includes the fallback to the largest
    // bundle.
    for (int tenths = 0; tenths <= 1100; ++tenths)
        EXPECT_EQ(PriceStaticConfig::BundleFor(tenths / 10.0).find("_new"), std::string_view::npos) << tenths;
}

class PackPricingTest : public gametest::CoreWorld {
protected:
    // The order matters: the balance tables go in before Initialize builds the entities from them,
    // and the prices object stays inactive until the host, the controller and the item lookup are
    // all in place. The recorder subscribes last, so it hears only what a test publishes.
    void SetUp() override {
        provider = &Core().GetModelManager()->GetOrCreate<game::RewardProvider>();
        game::RewardConfig pack;
        pack.RewardId = kPack;
        // Marks the pack as one without a fixed purchase. The tests tell a priced pack from an
        // unpriced one by whether the entity still holds this value.
        pack.PurchaseId = game::RewardConfig::kDynamicPurchase;
        provider->InjectBalance(std::vector<game::RewardConfig>{pack});
        // The pack starts with no rows of its own; its contents arrive with each
        // DynamicPackRequest.
        provider->InjectBalance(std::vector<game::RewardItem>{});
        // wood is worth 20 a unit, stone 35; "rope" has an id but no value.
        provider->InjectBalance(std::vector<game::ItemValueBalance>{{21, 20}, {22, 35}});
        provider->Initialize();
        auto& go = platform::GameObject::Create("Prices");
        go.SetActive(false);
        go.AddComponent<game::GameControllersHost>();
        prices = &go.AddComponent<game::PriceController>();
        // Reads the fixture's own catalogue and answers nullopt for a name it lacks, which is how
        // "ghost" becomes unknown. The key is copied into a std::string because this map's default
        // ordering cannot search by string_view. The lambda captures the fixture, so it must not
        // be called after the test ends.
        prices->SetItemIdLookup([this](std::string_view name) -> std::optional<std::int32_t> {
            const auto found = catalogue.find(std::string(name));
            return found == catalogue.end() ? std::nullopt : std::optional<std::int32_t>(found->second);
        });
        go.SetActive(true);
        Step();
        Bus().Subscribe<game::PlacementValueEvent>(&recorder, &PackRecorder::OnValue);
        Bus().Subscribe<game::BlueprintRewardEvent>(&recorder, &PackRecorder::OnBlueprint);
    }

    // Looks the entity up afresh on each call, so it shows the purchase after the latest request.
    // at() throws if the pack never became an entity, so a broken SetUp cannot pass as an empty
    // id.
    std::string Purchase() const { return provider->RewardEntities().at(kPack)->PurchaseId; }

    std::map<std::string, std::int32_t> catalogue{{"wood", 21}, {"stone", 22}, {"rope", 23}};
    game::RewardProvider* provider = nullptr;
    game::PriceController* prices = nullptr;
    PackRecorder recorder;
};

// Three answers to tell apart: the text of an unpriced pack, -1.0 for a pack that exists but has
// no price yet, and nullopt for an id that no reward has.
TEST_F(PackPricingTest, DynamicPackHasNoStorePriceUntilPriced) {
    EXPECT_EQ(prices->GetPriceText(kPack), "0-0-0");
    EXPECT_EQ(prices->GetPrice(kPack), -1.0);
    EXPECT_EQ(prices->GetPrice(12345), std::nullopt);
}

// 16 wood (3.2) is sold as bundle4; 30 wood and 12 stone (10.2) as bundle15.
TEST_F(PackPricingTest, PricedPackSellsItsBundleAndIsAnnounced) {
    // 16 wood at 20 a unit make 320, announced as 3.2, so a hundred units of value count as 1. The
    // first step above 3.2 is 4. The second request makes 30 x 20 + 12 x 35 = 1020, or 10.2, and
    // the first step above that is 15.
    Bus().Publish(game::DynamicPackRequest(kPack, {Item("wood", 16)}, 77));
    EXPECT_EQ(Purchase(), "bundle4");
    Bus().Publish(game::DynamicPackRequest(kPack, {Item("wood", 30), Item("stone", 12)}, 78));
    EXPECT_EQ(Purchase(), "bundle15");
    // The second request replaces the rows of the first: two rows remain, where appending would
    // have left three.
    EXPECT_EQ(provider->RewardEntities().at(kPack)->Items().size(), 2u);
    // Each request leaves two lines, the value first and the blueprint after it, so the blueprints
    // are at indices 1 and 3. The blueprint line carries the purchase id just chosen, so the
    // bundle is decided before it is sent.
    ASSERT_EQ(recorder.heard.size(), 4u);
    EXPECT_EQ(recorder.heard[0], "value 1 3.200000 on");
    EXPECT_EQ(recorder.heard[1], "blueprint 77 bundle4");
    EXPECT_EQ(recorder.heard[3], "blueprint 78 bundle15");
}

// The unknown item would have counted -1 and cheapened the pack; instead
// nothing is priced and each unknown item is logged.
TEST_F(PackPricingTest, UnknownItemPreventsPricing) {
    ExpectError("Item ID = -1 and value not Found");
    // The two bad rows fail at different points: "ghost" has no id in the catalogue, "rope" has id
    // 23 but no row in the value table. The wood alone would be worth 3.2 and sell as bundle4, so
    // an unchanged purchase id shows that the known part is not priced either.
    Bus().Publish(game::DynamicPackRequest(kPack, {Item("wood", 16), Item("ghost", 5), Item("rope", 1)}, 77));
    EXPECT_EQ(Purchase(), game::RewardConfig::kDynamicPurchase);
    EXPECT_TRUE(recorder.heard.empty());
    EXPECT_TRUE(log.Contains("'ghost'"));
    EXPECT_TRUE(log.Contains("'rope'"));
}

} // namespace packpricingtest
