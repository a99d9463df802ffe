// The home's contacts as shipped: the bench, the trader and the raiders each
// widen the trigger range under them to a quarter beyond their use range, and
// the scavenger's front, a station front with its own trigger, is a craft
// station tagged "Bench".
#include <gtest/gtest.h>

#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/objects/ContactObjects.h"
#include "game/locations/objects/CraftObject.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "tests/game/ShippedHome.h"
#include "ui/general/TriggerRangeHandler.h"

namespace {

class ShippedContactRanges : public gametest::ShippedHome {};

TEST_F(ShippedContactRanges, EachContactReachesAQuarterBeyondItsUseRange) {
    for (const char* name : {"AdventurerBench", "Trader", "Raiders"}) {
        platform::GameObject* contact = platform::GameObject::Find(name);
        ASSERT_NE(contact, nullptr) << name;
        auto* interactable = contact->GetComponent<game::InteractableObject>();
        ASSERT_NE(interactable, nullptr) << name;
        auto* range = contact->GetComponentInChildren<game::general::TriggerRangeHandler>();
        ASSERT_NE(range, nullptr) << name;
        EXPECT_FLOAT_EQ(range->radius, interactable->maxRange * 1.25f) << name;
        auto* sphere = range->GetGameObject().GetComponent<platform::SphereCollider>();
        ASSERT_NE(sphere, nullptr) << name;
        EXPECT_FLOAT_EQ(sphere->radius, range->radius) << name << ": the sphere follows the radius";
        EXPECT_EQ(contact->Tag(), "Bench") << name;
    }
    platform::GameObject* scavenger = platform::GameObject::Find("Scavenger");
    ASSERT_NE(scavenger, nullptr);
    auto* front = scavenger->GetComponent<game::CraftObject>();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->ObjectKind(), game::InteractableKind::Craft);
    EXPECT_EQ(scavenger->Tag(), "Bench");
}

}  // namespace
