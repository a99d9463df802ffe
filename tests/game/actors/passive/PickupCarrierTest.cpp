// The forest's glass herb tanks as shipped: the four take the three herbs in
// turn; a broken tank frees its herb and ignores further blows; a picked herb
// empties its tank; and a revisit brings back each tank as it was left.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/items/InventoryManager.h"
#include "game/locations/hud/MapMarker.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/objects/GlassConainerSaver.h"
#include "game/locations/objects/PickupCarrierCharacter.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "game/player/ILocationRoster.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/game/actors/PlayerBlow.h"

namespace {

using actortest::PlayerBlow;

using game::PickupCarrierCharacter;
using platform::Vector3;

// Checks the tanks of one loaded forest, found afresh and sorted by position so that an index
// means the same tank before and after a revisit. The tests break tanks through blows or Die, take
// herbs through the pickup's own interaction, and read the result from the tank's fields, its
// child objects and the location's roster. An intact tank is in the roster with its herb locked;
// breaking it takes it out and unlocks the herb.
class PickupCarrierTest : public ::testing::Test {
protected:
    // The location's tanks in the order the forest places them (by their spots).
    static std::vector<PickupCarrierCharacter*> Tanks() {
        std::vector<PickupCarrierCharacter*> tanks;
        for (PickupCarrierCharacter* tank : platform::FindObjectsOfType<PickupCarrierCharacter>(true))
            if (!tank->GetGameObject().IsDestroyFlagged()) tanks.push_back(tank);
        // Larger z comes first, and smaller x decides between equal z: (4, z 9) precedes (1, z 5),
        // and (1, z 5) precedes (3, z 5).
        std::sort(tanks.begin(), tanks.end(), [](auto* a, auto* b) {
            const Vector3 pa = a->GetTransform().Position(), pb = b->GetTransform().Position();
            return pa.z != pb.z ? pa.z > pb.z : pa.x < pb.x;
        });
        return tanks;
    }
    // Looks for this very object among the roster's enemies, by address, so another tank with the
    // same name does not count.
    static bool Registered(PickupCarrierCharacter& tank) {
        for (const auto& entry : game::ILocationRoster::Current()->Enemies())
            if (entry.Get() == &tank) return true;
        return false;
    }
    // Null when the tank has no pickup, as with a broken tank after a revisit; callers that use
    // the result directly need a tank that still holds its herb.
    static game::InteractableObject* PickupUse(const PickupCarrierCharacter& tank) {
        platform::GameObject* pickup = tank.Pickup();
        return pickup ? pickup->GetComponent<game::InteractableObject>() : nullptr;
    }

    doorstest::DoorScene forest{"Level02"};
};

TEST_F(PickupCarrierTest, TheFourTanksTakeTheThreeHerbsInTurn) {
    ASSERT_TRUE(forest.Started());
    const std::vector<PickupCarrierCharacter*> tanks = Tanks();
    ASSERT_EQ(tanks.size(), 4u);
    std::vector<std::string> chosen;
    for (PickupCarrierCharacter* tank : tanks) {
        chosen.push_back(tank->nameChosenPrefab);
        ASSERT_NE(tank->Pickup(), nullptr);
        EXPECT_EQ(tank->Pickup()->Tag(), "Untagged");
        EXPECT_EQ(tank->Pickup()->GetTransform().LocalPosition(), Vector3(0, 1.14f, 0));
        EXPECT_FALSE(PickupUse(*tank)->CanInteract()) << "behind the glass the herb cannot be taken";
        EXPECT_FALSE(tank->Pickup()->GetComponent<game::MapMarker>()->Shown());
        EXPECT_TRUE(Registered(*tank)) << "an intact tank is a target";
        EXPECT_EQ(tank->CharacterName(), "Glass Tank");
    }
    // The choice goes round: the fourth tank starts again with the first herb.
    EXPECT_EQ(chosen, (std::vector<std::string>{"HerbPickup_Herbs", "HerbPickup_Mushrooms", "HerbPickup_Berries",
                                                "HerbPickup_Herbs"}));
    EXPECT_EQ(forest.Lines("glass tank has no pickup"), 0);
}

TEST_F(PickupCarrierTest, ABrokenTankFreesItsHerbAndIgnoresFurtherBlows) {
    ASSERT_TRUE(forest.Started());
    PickupCarrierCharacter& tank = *Tanks().at(0);
    int died = 0;
    // The connection is kept in a variable so that it lasts through both the breaking and the
    // later Die.
    auto connection = tank.OnDeath.Connect([&](game::BaseCharacterController&) { ++died; });
    EXPECT_EQ(tank.TakeDamage(PlayerBlow(5)), 5);
    EXPECT_FALSE(tank.brokenState);
    // The blow equals the health left after the first 5, so it is exactly enough to break the
    // glass; the 15 also fixes the full health at 20.
    EXPECT_EQ(tank.TakeDamage(PlayerBlow(tank.Health)), 15);
    EXPECT_TRUE(tank.brokenState);
    EXPECT_TRUE(tank.IsDead());
    EXPECT_FALSE(Registered(tank));
    // Three objects take turns: the whole tank is switched off at once, the shattering plays, and
    // after it has ended only the shards are shown.
    EXPECT_FALSE(tank.aliveObject->ActiveSelf());
    EXPECT_TRUE(tank.breakingAnimator->GetGameObject().ActiveSelf()) << "the glass shatters";
    EXPECT_EQ(tank.herbTag, "Resource");
    // The herb carried the tag "Untagged" behind the glass; breaking changes both the pickup's tag
    // and the tank's record of it.
    EXPECT_EQ(tank.Pickup()->Tag(), "Resource");
    EXPECT_TRUE(PickupUse(tank)->CanInteract());
    EXPECT_TRUE(tank.Pickup()->GetComponent<game::MapMarker>()->Shown());

    // A broken tank takes no more blows and breaks no second time.
    EXPECT_EQ(tank.TakeDamage(PlayerBlow(50)), 0);
    tank.Die();
    // One death in all: neither the blow of 50 nor the direct Die raised the event again.
    EXPECT_EQ(died, 1);
    forest.StepSeconds(2);
    EXPECT_FALSE(tank.breakingAnimator->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tank.brokenObject->ActiveSelf()) << "the shards stay";

    // The freed herb goes into the bag and leaves the tank empty, even when the
    // tank was switched off and on again meanwhile.
    tank.SetEnabled(false);
    tank.SetEnabled(true);
    game::InventoryManager* inventory = game::InventoryManager::Current();
    ASSERT_NE(inventory, nullptr);
    // The bag may already hold some of this item, so the check is on the gain of one and not on a
    // total.
    const std::int32_t before = inventory->GetItemCount(802);
    PickupUse(tank)->Interact();
    EXPECT_EQ(inventory->GetItemCount(802), before + 1);
    // Taking the herb reaches back to the tank: it marks itself empty and its recorded tag returns
    // to "Untagged".
    EXPECT_TRUE(tank.isEmptyContainer);
    EXPECT_EQ(tank.herbTag, "Untagged");
}

// Leaves the four tanks in three states, emptied, freed and intact, and checks what each one
// restores.
TEST_F(PickupCarrierTest, ARevisitBringsBackEachTankAsItWasLeft) {
    ASSERT_TRUE(forest.Started());
    std::vector<PickupCarrierCharacter*> tanks = Tanks();
    ASSERT_EQ(tanks.size(), 4u);
    // Emptied: broken and its herb taken. Freed: broken, its herb left lying.
    tanks[0]->Die();
    // The herb can be taken straight after Die, with no frame in between.
    PickupUse(*tanks[0])->Interact();
    tanks[1]->Die();
    // Lets the shattering finish before the forest is left.
    forest.StepSeconds(2);
    ASSERT_TRUE(forest.Revisit());
    forest.Engine().StepFrames(2);

    // The old pointers belong to the earlier visit, so the tanks are looked up again; sorting by
    // position keeps the indices in step with the expected rows.
    tanks = Tanks();
    ASSERT_EQ(tanks.size(), 4u);
    struct Expected {
        bool broken;
        bool empty;
        std::string tag;
        // Whether the tank itself holds a pickup after the revisit, which only an intact one does.
        bool makesPickup;
        std::string chosen;
    };
    // Rows follow the tank order: emptied, freed, then two left intact. The freed tank has no
    // pickup of its own, yet it is not empty and keeps the tag "Resource". The chosen herb's name
    // is kept in all four.
    const Expected expected[] = {{true, true, "Untagged", false, "HerbPickup_Herbs"},
                                 {true, false, "Resource", false, "HerbPickup_Mushrooms"},
                                 {false, false, "Untagged", true, "HerbPickup_Berries"},
                                 {false, false, "Untagged", true, "HerbPickup_Herbs"}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tanks[i]->brokenState, expected[i].broken);
        EXPECT_EQ(tanks[i]->isEmptyContainer, expected[i].empty);
        EXPECT_EQ(tanks[i]->herbTag, expected[i].tag);
        EXPECT_EQ(tanks[i]->Pickup() != nullptr, expected[i].makesPickup);
        EXPECT_EQ(tanks[i]->nameChosenPrefab, expected[i].chosen) << "an intact tank makes its saved herb again";
        EXPECT_EQ(tanks[i]->brokenObject->ActiveSelf(), expected[i].broken);
    }
    // The freed herb was kept on its own and lies where it was left.
    int freed = 0;
    // Herbs still behind glass are tagged "Untagged" and drop out here, and the one from the first
    // tank was taken, so only the second tank's herb may be found. Two would mean it was both kept
    // and made again; none, that it was lost.
    for (game::BloodLeadObject* herb : platform::FindObjectsOfType<game::BloodLeadObject>(true))
        if (!herb->GetGameObject().IsDestroyFlagged() && herb->GetGameObject().Tag() == "Resource" &&
            herb->GetComponent<game::PickupBase>()->itemId == 14)
            ++freed;
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(forest.Errors("Refused the template path"), 0);
}

} // namespace
