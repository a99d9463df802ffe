// The older store's rules on their own: the weighted draw, the slot layout of
// a pack (guaranteed items first, framed extras after them, empty slots of a
// short pack hidden), the secret box's minutes-and-seconds text, the default
// price text, and the catalogue's build from the shipped store pack asset (a
// repeated old id keeps the first pack).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/monetisation/store/legacy/LegacyItemView.h"
#include "game/monetisation/store/legacy/LegacyStoreManager.h"
#include "game/monetisation/store/legacy/PriceCatalog.h"
#include "game/monetisation/store/legacy/SecretBoxTimer.h"
#include "game/monetisation/store/legacy/StorePackScriptableConfig.h"
#include "game/player/store/StorePacksConfigHandler.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Random.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/GameWorld.h"

namespace legacystore {

using game::legacystore::LegacyItemView;
using game::legacystore::LegacyPackItem;
using game::legacystore::LegacySlots;
using game::legacystore::LegacyStoreManager;
using game::legacystore::LegacyStorePack;
using game::legacystore::PriceCatalog;
using game::legacystore::SecretBoxTimer;

TEST(SecretBoxText, WholeMinutesAndSecondsRoundedHalfToEven) {
    // The whole time is rounded before it is split. 119.5 lies between 119 and 120 and goes to the
    // even 120, which is 2 minutes and 0 seconds; splitting first would leave 1 minute and 59.5
    // seconds, which rounds to 60. Minutes are not turned into hours, so 3600 stays "60m".
    const struct {
        float remaining;
        const char* shown;
    } cases[] = {
        {58.5f, "00m 58s"},   // half to even: 58
        {59.5f, "01m 00s"},   // 60 carries into the minutes
        {307.0f, "05m 07s"},
        {3600.0f, "60m 00s"},
        {0.4f, "00m 00s"},
        {119.5f, "02m 00s"},
    };
    for (const auto& c : cases) EXPECT_EQ(SecretBoxTimer::Format(c.remaining), c.shown) << c.remaining;
}

TEST(LegacyPrices, DefaultTextIsTwoDecimalsTwoBlanksAndTheDollar) {
    // The two decimals are kept for whole prices as well: 19 becomes "19.00".
    EXPECT_EQ(PriceCatalog::DefaultPriceText(4.99f), "4.99  $");
    EXPECT_EQ(PriceCatalog::DefaultPriceText(19.0f), "19.00  $");
}

TEST(LegacyDraw, PicksTheFirstValueAboveTheDrawAndNeverAnEmptyStep) {
    // A fixed seed makes the 4000 draws repeat from run to run, so the shares below cannot fail by
    // chance on one run and pass on the next.
    platform::RandomSource seeded(1270);
    // Held in an optional so that the scope can be ended by hand after the draws instead of at the
    // end of the test.
    std::optional<platform::ScopedRandomSource> scoped(std::in_place, seeded);
    // An empty list has nothing to pick. The result is -1, which callers must not use as an index.
    EXPECT_EQ(LegacyStoreManager::PickWeightedIndex({}), -1);
    EXPECT_EQ(LegacyStoreManager::PickWeightedIndex({7}), 0);
    std::map<int, int> counts;
    std::map<int, int> stepped;
    for (int i = 0; i < 4000; ++i) {
        // The values are running totals, not single weights: 1, 3 and 6 give steps of width 1, 2
        // and 3 out of 6.
        ++counts[LegacyStoreManager::PickWeightedIndex({1, 3, 6})];
        // Here the widths are 0, 0, 5, 0 and 5 out of 10, so just indices 2 and 4 can come up,
        // each about half the time.
        ++stepped[LegacyStoreManager::PickWeightedIndex({0, 0, 5, 5, 10})];
    }
    scoped.reset();
    // Shares 1/6, 2/6 and 3/6 of the range.
    EXPECT_NEAR(counts[0] / 4000.0, 1.0 / 6, 0.03);
    // With 4000 draws the spread of such a share is under 0.008, so a tolerance of 0.03 leaves
    // more than three times that.
    EXPECT_NEAR(counts[1] / 4000.0, 2.0 / 6, 0.03);
    EXPECT_NEAR(counts[2] / 4000.0, 3.0 / 6, 0.03);
    // Steps of no width are never drawn.
    EXPECT_EQ(stepped.count(0) + stepped.count(1) + stepped.count(3), 0u);
    EXPECT_NEAR(stepped[2] / 4000.0, 0.5, 0.04);
}

TEST(LegacyFrames, WeightGivesTheFrame) {
    // Frames belong to exact weights, not to ranges: 15 lies between 10 and 20 and still gets
    // frame 0, as do 1 and the guaranteed weight 99.
    const std::pair<float, std::size_t> cases[] = {{5, 3}, {10, 2}, {20, 1}, {99, 0}, {1, 0}, {15, 0}};
    for (const auto& [weight, frame] : cases) EXPECT_EQ(LegacyStoreManager::FrameForWeight(weight), frame) << weight;
}

TEST(LegacyStarterPacks, OnlyTheThreeStarterIds) {
    for (const char* id : {"pack_4", "pack_5", "pack_6"}) EXPECT_TRUE(LegacyStoreManager::IsStarterPack(id)) << id;
    // "pack_4_1" and "pack_48" both begin with a starter id, so a comparison by prefix would
    // wrongly accept them.
    for (const char* id : {"pack_7", "pack_4_1", "", "pack_48"}) EXPECT_FALSE(LegacyStoreManager::IsStarterPack(id)) << id;
}

class LegacyPackRows : public gametest::PrefsWorld {};

TEST_F(LegacyPackRows, AGoldPriceThatIsNoNumberLogsThePackAndCostsNothing) {
    game::legacystore::StorePackEntry entry;
    entry.Pack.OldId = "pack_1270";
    entry.Pack.Currency = game::legacystore::StorePackCurrency::gold;
    entry.Pack.Price = "250";
    EXPECT_EQ(LegacyStorePack::FromEntry(entry).Gold, 250);
    // The fraction is cut off, not rounded: 12.9 gives 12, where rounding would give 13.
    entry.Pack.Price = "12.9";
    EXPECT_EQ(LegacyStorePack::FromEntry(entry).Gold, 12) << "whole coins";
    // Announced before the call that logs it, with the pack id and the bad text both expected in
    // the message.
    ExpectError("\"pack_1270\": the gold price \"ten\"");
    entry.Pack.Price = "ten";
    EXPECT_EQ(LegacyStorePack::FromEntry(entry).Gold, 0);
    entry.Pack.Currency = game::legacystore::StorePackCurrency::real;
    // A readable number on purpose: parsed as gold it would give 1, so the 0 shows that the
    // currency decides before the price text does.
    entry.Pack.Price = "1.99";
    EXPECT_EQ(LegacyStorePack::FromEntry(entry).Gold, 0) << "a pack for money has no gold price";
}

class SlotLayout : public gametest::PrefsWorld {
protected:
    SlotLayout() {
        for (auto& frame : frameSprites) frames.push_back(&frame);
    }
    // Builds each slot as an object with its frame image and a child for the count text. The list
    // holds plain pointers, and the views belong to their objects.
    LegacySlots MakeSlots(int count) {
        LegacySlots slots;
        for (int i = 0; i < count; ++i) {
            platform::GameObject& slot = platform::GameObject::Create("Slot" + std::to_string(i));
            auto& view = slot.AddComponent<LegacyItemView>();
            view.frame = &slot.AddComponent<platform::Image>();
            platform::GameObject& label = platform::GameObject::Create("Count");
            label.GetTransform().SetParent(&slot.GetTransform(), false);
            view.count = &label.AddComponent<platform::Text>();
            slots.push_back(&view);
        }
        return slots;
    }
    static LegacyStorePack Pack(const std::vector<std::pair<int, float>>& countsAndWeights) {
        LegacyStorePack pack;
        int item = 1;
        // Item ids run from 1 in list order. The tests vary just count and weight, the two values
        // that decide a slot's look.
        for (const auto& [count, weight] : countsAndWeights) pack.Pack.push_back({item++, count, weight, 0, true, {}});
        return pack;
    }
    // One character per slot, 'o' for active and '.' for hidden, so a whole layout compares as one
    // string.
    static std::string Shown(const LegacySlots& slots) {
        std::string out;
        for (LegacyItemView* slot : slots) out += slot->GetGameObject().ActiveSelf() ? 'o' : '.';
        return out;
    }
    // Finds the frame by the sprite's address, so the result is an index into frames.
    std::size_t FrameOf(const LegacyItemView& slot) const {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (slot.frame.Get()->sprite == frames[i]) return i;
        // Outside the range of frames, so a missing or foreign sprite fails the comparison instead
        // of passing for frame 0.
        return 99;
    }
    platform::Sprite frameSprites[4];
    std::vector<platform::Sprite*> frames;
};

TEST_F(SlotLayout, GuaranteedItemsFillTheFirstRowAndFramedExtrasTheSecond) {
    // The first six characters of shown are the first row and the rest the second. In the first
    // case three guaranteed items take slots 0 to 2, slots 3 to 5 stay hidden, and the extras
    // start at slot 6 even though there was room before it.
    const struct {
        std::vector<std::pair<int, float>> pack;
        int slots;
        const char* shown;
    } cases[] = {
        // Three guaranteed items, then extras of weight 20, 10 and 1: the unframed last one is hidden.
        {{{1, 99}, {2, 99}, {3, 99}, {1, 20}, {1, 10}, {1, 1}, {1, 1}}, 9, "ooo...oo."},
        // Six guaranteed items fill the first row; no extras.
        {{{1, 99}, {1, 99}, {1, 99}, {1, 99}, {1, 99}, {1, 99}}, 9, "oooooo..."},
        // A non-guaranteed first item: slot 0 still shows.
        {{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, 6, "o....."},
        // Fewer items than the first row: the empty slots are hidden (the older store read past the pack).
        {{{1, 99}, {1, 99}}, 6, "oo...."},
        {{}, 6, "......"},
    };
    for (const auto& c : cases) {
        const LegacySlots slots = MakeSlots(c.slots);
        LegacyStoreManager::FillSlots(Pack(c.pack), slots, frames);
        EXPECT_EQ(Shown(slots), c.shown) << "pack of " << c.pack.size();
        // Each case builds its own slots, so the old ones are destroyed and a step is run before
        // the next case.
        for (LegacyItemView* slot : slots) platform::Destroy(slot->GetGameObject());
        Step();
    }
}

TEST_F(SlotLayout, CountsShowAboveOneAndExtrasWearTheirWeightsFrame) {
    const LegacySlots slots = MakeSlots(9);
    // Two guaranteed items go to slots 0 and 1, and the extras of weight 20 and 5 to slots 6 and
    // 7, which is why the checks jump from 1 to 6.
    LegacyStoreManager::FillSlots(Pack({{1, 99}, {5, 99}, {3, 20}, {1, 5}}), slots, frames);
    // A count of one is left blank; the number appears from two upwards.
    EXPECT_EQ(slots[0]->count.Get()->GetText(), "");
    EXPECT_EQ(slots[1]->count.Get()->GetText(), "5");
    EXPECT_EQ(FrameOf(*slots[0]), 0u);
    EXPECT_EQ(slots[6]->count.Get()->GetText(), "3");
    EXPECT_EQ(FrameOf(*slots[6]), 1u);
    // Weight 5 maps to frame 3, the same mapping that FrameForWeight gives.
    EXPECT_EQ(FrameOf(*slots[7]), 3u);
    EXPECT_EQ(Shown(slots), "oo....oo.");
}

TEST_F(SlotLayout, AnItemBoxHoldsOneViewPerItemFramedByWeight) {
    // Copies of the template keep their authored fields.
    platform::ComponentRegistry::Register<LegacyItemView>();
    platform::ComponentRegistry::Register<platform::Image>();
    platform::ComponentRegistry::Register<platform::Text>();
    platform::GameObject& box = platform::GameObject::Create("Box");
    // A child left from an earlier fill, which FillItemBox has to remove.
    platform::GameObject::Create("Old").GetTransform().SetParent(&box.GetTransform(), false);
    LegacyItemView& itemTemplate = *MakeSlots(1).front();
    // The template is hidden, so its copies start hidden too and have to be switched on, as the
    // loop below checks.
    itemTemplate.GetGameObject().SetActive(false);
    LegacyStoreManager::FillItemBox(Pack({{1, 99}, {4, 20}, {2, 5}}), box, frames, itemTemplate);
    // The removed child may still hang under the box until a step has run, so the children are
    // counted after it.
    Step();
    const auto& children = box.GetTransform().Children();
    ASSERT_EQ(children.size(), 3u) << "the old child is gone";
    // From the weights 99, 20 and 5, in pack order. An item box has no rows, so guaranteed and
    // extra items follow each other without a gap.
    const std::size_t expectedFrames[] = {0, 1, 3};
    const char* expectedCounts[] = {"", "4", "2"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* view = children[i]->GetGameObject().GetComponent<LegacyItemView>();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->GetGameObject().ActiveSelf());
        EXPECT_EQ(FrameOf(*view), expectedFrames[i]) << i;
        EXPECT_EQ(view->count.Get()->GetText(), expectedCounts[i]) << i;
    }
}

class ShippedCatalogue : public gametest::PrefsWorld {
protected:
    ShippedCatalogue() {
        // The asset types have to be known before a test loads these assets, so they are
        // registered in the fixture's constructor.
        game::legacystore::StorePackScriptableConfig::RegisterAssetType();
        game::StorePacksConfigHandler::RegisterAssetType();
    }
};

TEST_F(ShippedCatalogue, IndexesTheNineOfferPacksAndPricesEveryListedProduct) {
    auto* packs = platform::Resources::Load<game::legacystore::StorePackScriptableConfig>("Store/LegacyStorePacks");
    auto* database = platform::Resources::Load<game::StorePacksConfigHandler>("StorePacksConfigHandler");
    ASSERT_NE(packs, nullptr);
    ASSERT_NE(database, nullptr);
    auto& go = platform::GameObject::Create("Catalogue");
    // Kept inactive while the component is added, so the catalogue does not build itself before
    // its two assets are set.
    go.SetActive(false);
    auto& catalog = go.AddComponent<PriceCatalog>();
    catalog.storePacks = packs;
    catalog.packDatabase = database;
    // Activating the object starts the build from the assets assigned above; the results are read
    // right after it.
    go.SetActive(true);
    ASSERT_EQ(PriceCatalog::Instance(), &catalog);
    for (const char* id : {"pack_38", "pack_48", "pack_51", "pack_49", "pack_50", "pack_52", "pack_53", "pack_54",
                           "pack_122"})
        EXPECT_NE(catalog.FindPack(id), nullptr) << id;
    EXPECT_EQ(catalog.FindPack("pack_999"), nullptr);
    const LegacyStorePack* gold = catalog.FindPack("pack_50");
    ASSERT_TRUE(gold->IsGold());
    EXPECT_EQ(gold->Gold, 300);
    // at() throws on a missing product and so fails the test, where operator[] could not be told
    // from an empty price.
    EXPECT_EQ(catalog.Prices().at("hollowfield.pack_75_1"), "4.99  $");
    EXPECT_EQ(catalog.icons.size(), PriceCatalog::kIconSlots);

    // A second catalogue stays inert and says so.
    ExpectError("Doubled config component");
    // This object is active, so the component starts as soon as it is added and the error must be
    // expected beforehand.
    auto& second = platform::GameObject::Create("Second").AddComponent<PriceCatalog>();
    EXPECT_EQ(PriceCatalog::Instance(), &catalog);
    // The first catalogue keeps its place as the instance, and the second does not build a pack
    // list of its own.
    EXPECT_TRUE(second.Packs().empty());
}

TEST_F(ShippedCatalogue, ARepeatedOldIdKeepsTheFirstPackAndSaysSo) {
    auto* packs = platform::Resources::Load<game::legacystore::StorePackScriptableConfig>("Store/LegacyStorePacks");
    ASSERT_NE(packs, nullptr);
    // A copy, so the loaded asset itself stays unchanged for others that use it.
    auto repeated = packs->content;
    auto copy = repeated.Packs.front();
    // A new number and no items mark the second pack, while its old id stays equal to the first
    // one's. The checks below can then tell which of the two was kept.
    copy.Pack.PackId = 1299;
    copy.Items.clear();
    repeated.Packs.push_back(copy);
    // A local asset that the catalogue points to, so it has to outlive the catalogue.
    game::legacystore::StorePackScriptableConfig asset;
    asset.content = repeated;

    // Set up before the object is activated, since the build is what logs the repeated id.
    ExpectError("listed twice");
    auto& go = platform::GameObject::Create("Catalogue");
    go.SetActive(false);
    auto& catalog = go.AddComponent<PriceCatalog>();
    catalog.storePacks = &asset;
    go.SetActive(true);
    const LegacyStorePack* kept = catalog.FindPack(copy.Pack.OldId);
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept->Id, 1299);
    EXPECT_FALSE(kept->Pack.empty());
    // Compared with the untouched shipped list: the added pack must not raise the count.
    EXPECT_EQ(catalog.Packs().size(), packs->content.Packs.size());
    // Destroyed here, with a step to complete it, because the local asset it points to ends with
    // this test.
    platform::Destroy(go);
    Step();
}

}  // namespace legacystore
