// Ammunition of a weapon in a collection: preference order, counts, shots,
// the shared providers, and a shot never going off without a unit taken.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "game/player/AmmunitionCatalog.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/player/AmmunitionsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/GameWorld.h"
#include "tests/game/items/ItemsFixture.h"

namespace playertest {
namespace {

enum : std::uint32_t { kShells = 31, kSlugs = 32, kGun = 40, kBow = 41, kKnife = 42 };

class AmmunitionTest : public gametest::PrefsWorld, protected itemstest::ItemCatalogueParts {
protected:
    AmmunitionTest() {
        world.Bind();
        world.itemDatabase = &database;
        world.eventBus = &bus;
        model.InjectBalance(std::vector<game::ItemConfig>{itemstest::Row(kShells, "shells", 20),
                                                          itemstest::Row(kSlugs, "slugs", 20)});
        controller.Initialize();
        // The gun prefers shells, then slugs; the bow takes slugs; the knife none.
        catalog.InjectBalance({{kGun, kShells}, {kGun, kSlugs}, {kBow, kSlugs}});
        registry = &platform::GameObject::Create("Ammunition").AddComponent<game::AmmunitionsController>();
        registry->SetModel(&catalog);
        registry->Initialize();
    }

    std::uint32_t Held(std::uint32_t id) const { return bag->GetItemCount(id); }

    game::AmmunitionCatalog catalog;
    game::AmmunitionsController* registry = nullptr;
    std::unique_ptr<game::ItemCollectionBase> bag = MakeCollection(6, "Inventory");
    std::unique_ptr<game::ItemCollectionBase> box = MakeCollection(6, "Box");
};

TEST_F(AmmunitionTest, ThePreferredKindIsUsedUpBeforeTheNext) {
    Put(*bag, 0, kShells, 3);
    Put(*bag, 1, kSlugs, 10);
    const auto gun = registry->Get(*bag, kGun);
    std::vector<std::uint32_t> kinds;
    gun->AddOnChangeAmmo([&](std::uint32_t id) { kinds.push_back(id); });
    EXPECT_EQ(gun->AmmoId(), kShells);
    EXPECT_EQ(gun->Count(), 3);
    for (int shot = 0; shot < 3; ++shot) EXPECT_TRUE(gun->Consume()) << shot;
    EXPECT_EQ(kinds, std::vector<std::uint32_t>{kSlugs}) << "one change of kind, after the third shot";
    EXPECT_EQ(gun->AmmoId(), kSlugs);
    EXPECT_EQ(gun->Count(), 10);

    // Shells again: the next recount prefers them.
    bag->AddItem(&Make(kShells, 2));
    EXPECT_EQ(gun->AmmoId(), kShells);
    EXPECT_EQ(gun->Count(), 2);
    gun->Dispose();
}

TEST_F(AmmunitionTest, WeaponsWithoutAmmunition) {
    struct Case {
        const char* name;
        std::uint32_t weapon;
        bool hasAmmo, canConsume, consumes;
    };
    Put(*bag, 0, kSlugs, 1);
    for (const Case& c : {Case{"a melee weapon without rows", kKnife, false, false, true},
                          Case{"a bow with its slug", kBow, true, true, true}}) {
        SCOPED_TRACE(c.name);
        const auto weapon = registry->Get(*bag, c.weapon);
        EXPECT_EQ(weapon->HasAmmo(), c.hasAmmo);
        EXPECT_EQ(weapon->CanConsume(), c.canConsume);
        EXPECT_EQ(weapon->Consume(), c.consumes);
        weapon->Dispose();
    }
    EXPECT_EQ(Held(kSlugs), 0u) << "only the bow's shot took a unit";
    const auto bow = registry->Get(*bag, kBow);
    EXPECT_EQ(bow->Count(), 0);
    EXPECT_FALSE(bow->Consume()) << "no slug left";
    bow->Dispose();
}

TEST_F(AmmunitionTest, HoldersShareOneProviderUntilTheLastLetsGo) {
    Put(*bag, 0, kShells, 4);
    const auto first = registry->Get(*bag, kGun);
    const auto second = registry->Get(*bag, kGun);
    ASSERT_EQ(first, second);
    first->Dispose();
    EXPECT_EQ(registry->CountFor(*bag), 1u);
    bag->AddItem(&Make(kShells, 1));
    EXPECT_EQ(second->Count(), 5) << "still following the bag";
    second->Dispose();
    EXPECT_EQ(registry->CountFor(*bag), 0u);
    bag->AddItem(&Make(kShells, 1));
    EXPECT_EQ(second->Count(), 5) << "a disposed controller follows its collection no more";
    const auto fresh = registry->Get(*bag, kGun);
    EXPECT_NE(fresh, second);
    EXPECT_EQ(fresh->Count(), 6);
    fresh->Dispose();
}

// The character survives scene loads; the location's registry does not. A
// handle it still holds stays usable and its release is harmless.
TEST_F(AmmunitionTest, AHolderMayOutliveTheRegistry) {
    Put(*bag, 0, kShells, 2);
    const auto gun = registry->Get(*bag, kGun);
    platform::DestroyImmediate(registry->GetGameObject());
    EXPECT_EQ(gun->Count(), 2);
    EXPECT_TRUE(gun->Consume());
    gun->Dispose();
    EXPECT_EQ(Held(kShells), 1u);
}

// Units can leave a collection without a removal event (a forced shrink drops
// them silently). The count is then stale; the shot finds nothing to take and
// must not go off.
TEST_F(AmmunitionTest, AShotThatFindsTheCountedUnitsGoneDoesNotGoOff) {
    Put(*bag, 5, kShells, 3);
    const auto gun = registry->Get(*bag, kGun);
    ASSERT_EQ(gun->Count(), 3);
    ASSERT_TRUE(bag->RemoveSlots(1, true, false));
    ASSERT_EQ(Held(kShells), 0u);
    EXPECT_FALSE(gun->Consume()) << "no shot from nothing";
    EXPECT_EQ(gun->Count(), 0) << "recounted";

    // With slugs held as well the shot goes off with a slug.
    Put(*bag, 0, kSlugs, 2);
    Put(*bag, 4, kShells, 1);
    ASSERT_EQ(gun->AmmoId(), kShells);
    ASSERT_TRUE(bag->RemoveSlots(1, true, false));
    EXPECT_TRUE(gun->Consume());
    EXPECT_EQ(Held(kSlugs), 1u);
    EXPECT_EQ(gun->AmmoId(), kSlugs);
    EXPECT_EQ(gun->Count(), 1);
    gun->Dispose();
}

// Random adds, removals, moves to and from a box, merges, unstacks and shots:
// after each, the count is the units held of the kind in use, that kind is the
// preferred one held, and every shot that went off took exactly one unit.
TEST_F(AmmunitionTest, TheCountFollowsEveryChangeAndShotsEqualUnitsTaken) {
    const auto gun = registry->Get(*bag, kGun);
    std::mt19937 random(26);
    std::uniform_int_distribution<int> op(0, 7), slot(0, 5), units(1, 8), kind(0, 1);
    int fired = 0, taken = 0;
    for (int round = 0; round < 2000; ++round) {
        const std::uint32_t id = kind(random) ? kShells : kSlugs;
        switch (op(random)) {
        case 0:
            bag->AddItem(&Make(id, static_cast<std::uint32_t>(units(random))));
            break;
        case 1:
            bag->RemoveItem(id, static_cast<std::uint32_t>(units(random)));
            break;
        case 2:
            bag->SwapSlots(static_cast<std::uint32_t>(slot(random)), *box, static_cast<std::uint32_t>(slot(random)));
            break;
        case 3:
            box->SwapSlots(static_cast<std::uint32_t>(slot(random)), *bag, static_cast<std::uint32_t>(slot(random)));
            break;
        case 4:
            bag->UnstackSlot(static_cast<std::uint32_t>(slot(random)), *box, static_cast<std::uint32_t>(slot(random)),
                             static_cast<std::uint32_t>(units(random)));
            break;
        case 5:
            bag->SwapOrMerge(static_cast<std::uint32_t>(slot(random)), *bag, static_cast<std::uint32_t>(slot(random)));
            break;
        default: {
            const std::uint32_t before = Held(kShells) + Held(kSlugs);
            if (gun->Consume()) ++fired;
            taken += static_cast<int>(before - (Held(kShells) + Held(kSlugs)));
            break;
        }
        }
        const std::uint32_t preferred = Held(kShells) > 0 ? kShells : kSlugs;
        ASSERT_EQ(gun->AmmoId(), preferred) << "round " << round;
        ASSERT_EQ(gun->Count(), static_cast<std::int64_t>(Held(preferred))) << "round " << round;
        ASSERT_EQ(fired, taken) << "round " << round;
    }
    EXPECT_GT(fired, 100);
    gun->Dispose();
}

} // namespace
} // namespace playertest
