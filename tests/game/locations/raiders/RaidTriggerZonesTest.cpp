// The raiders' house trigger zones as shipped: the portal's zone tells the
// player it is active, the car teleport moves a cart to its exit keeping at
// most 20 of its speed, and the steam behind the portal door starts only
// once the door is open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/locations/doors/DoorObject.h"
#include "game/locations/hazards/DoorHazardTrigger.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/scene/TeleportMessage.h"
#include "game/locations/scene/TeleportMobileRun.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/locations/raiders/RaidersHouseVisit.h"

namespace {

using gametest::RaidersHouseVisit;

// Zones are tested by handing a collider straight to OnTriggerEnter, which leaves physics out of
// the question of who entered. What follows is read from the moved body, from the effect's
// components or, for messages, from this listener. It has to be subscribed to the interactables'
// bus before the zone is entered and taken off it at the end, with the same object and method. It
// keeps messages in the order they arrive, so a whole list can be compared.
class PortalMessages : public platform::Object {
    HF_TYPE_BODY(PortalMessages)
public:
    std::vector<std::string> messages;
    void On(const game::MessageEvent& event) { messages.push_back(event.Message); }
};
HF_TYPE(PortalMessages, "Tests.Raid.PortalMessages", HF_BASES(platform::Object))

platform::GameObject* Named(const char* name) { return platform::GameObject::Find(name); }

// Gives null both when no object has the name and when the object lacks the component, so callers
// need one check.
template <class T>
T* On(const char* name) {
    platform::GameObject* object = Named(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// Searches the player's children as well, since the collider need not sit on the controller's own
// object.
platform::Collider* PlayerCollider() {
    auto* player = game::PlayerMainCharacterController::Instance();
    return player ? player->GetGameObject().GetComponentInChildren<platform::Collider>() : nullptr;
}

TEST(RaidTriggerZonesTest, ThePortalZoneTellsOnlyThePlayerThatThePortalIsActive) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    PortalMessages log;
    framework::EventManager* bus = game::InteractableObject::Bus();
    bus->Subscribe<game::MessageEvent>(&log, &PortalMessages::On);
    auto* zone = On<game::TeleportMessage>("PortalMessageZone");
    ASSERT_NE(zone, nullptr);
    // A cart rolling in is nobody to tell.
    zone->OnTriggerEnter(*On<platform::Collider>("RunawayCart"));
    // The log was already listening when the cart rolled in, so an empty list means that nothing
    // was sent.
    EXPECT_TRUE(log.messages.empty());
    platform::Collider* player = PlayerCollider();
    ASSERT_NE(player, nullptr);
    zone->OnTriggerEnter(*player);
    // Comparing the whole list checks the text and also that the player is told just once.
    EXPECT_EQ(log.messages, std::vector<std::string>{"The portal is active: something is coming through."});
    // The bus was given the address of a local, which must come off before the test returns.
    bus->Unsubscribe<game::MessageEvent>(&log, &PortalMessages::On);
}

TEST(RaidTriggerZonesTest, TheCarTeleportSendsACartOutOfItsExitAtMost20Fast) {
    // moved chooses between the exit and the old place as the expected position; speedAfter is a
    // magnitude and says nothing of direction.
    struct Case {
        const char* tag;
        float speed;
        bool moved;
        float speedAfter;
    };
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    auto* teleport = On<game::TeleportMobileRun>("CarTeleport");
    ASSERT_NE(teleport, nullptr);
    platform::GameObject* cart = Named("RunawayCart");
    ASSERT_NE(cart, nullptr);
    // Kept because a teleported cart stays at the exit; each case puts it back here first.
    const platform::Vector3 parked = cart->GetTransform().Position();
    // 30 is cut to 20, while 5 stays 5, so 20 is a ceiling and not a speed given to every cart.
    // The third case has a speed that needs no cut and differs from the second in its tag alone.
    for (const Case& c : {Case{"Car", 30.0f, true, 20.0f}, Case{"Car", 5.0f, true, 5.0f},
                          Case{"Untagged", 5.0f, false, 5.0f}}) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.speed));
        cart->GetTransform().SetPosition(parked);
        cart->SetTag(c.tag);
        auto* body = cart->GetComponent<platform::Rigidbody>();
        ASSERT_NE(body, nullptr);
        body->SetVelocity({0, 0, c.speed});
        // Read after the cart is put back, so it is the place where an untagged cart must still
        // stand.
        const platform::Vector3 before = cart->GetTransform().Position();
        teleport->OnTriggerEnter(*cart->GetComponent<platform::Collider>());
        const platform::Transform* exit = teleport->exit.Get();
        ASSERT_NE(exit, nullptr);
        const platform::Vector3 at = cart->GetTransform().Position();
        const platform::Vector3 want = c.moved ? exit->Position() : before;
        EXPECT_NEAR(platform::Vector3::Distance(at, want), 0.0f, 1e-3f);
        // Checked for the unmoved cart too: it must keep its 5.
        EXPECT_NEAR(body->Velocity().Magnitude(), c.speedAfter, 1e-3f);
        if (c.moved) {
            // Out along the exit's forward axis (the exit faces back into the yard).
            EXPECT_NEAR(platform::Vector3::Distance(body->Velocity(), exit->Forward() * c.speedAfter), 0.0f, 1e-3f);
        }
    }
}

TEST(RaidTriggerZonesTest, TheSteamBehindThePortalDoorStartsOnlyOnceTheDoorIsOpen) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    auto* hazard = On<game::DoorHazardTrigger>("PortalDoorHazard");
    ASSERT_NE(hazard, nullptr);
    // Checked before effects[0] is read.
    ASSERT_EQ(hazard->effects.size(), 1u);
    platform::ParticleSystem* steam = hazard->effects[0].Get();
    ASSERT_NE(steam, nullptr);
    auto* sound = steam->GetGameObject().GetComponent<platform::AudioSource>();
    auto* volume = steam->GetGameObject().GetComponent<platform::BoxCollider>();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(volume, nullptr);
    // The flag, the particles, the sound and the trigger volume have to change together; comparing
    // all four catches one that was left behind.
    const auto expectOn = [&](bool on) {
        EXPECT_EQ(hazard->HazardOn(), on);
        EXPECT_EQ(steam->IsPlaying(), on);
        EXPECT_EQ(sound->IsPlaying(), on);
        EXPECT_EQ(volume->Enabled(), on);
    };
    expectOn(false);
    platform::Collider* player = PlayerCollider();
    ASSERT_NE(player, nullptr);
    // The player walks in while the door is shut, which must leave all four off.
    hazard->OnTriggerEnter(*player);
    expectOn(false);
    game::DoorObject* door = hazard->door.Get();
    ASSERT_NE(door, nullptr);
    door->Open();
    // 40 frames of 0.05 s give the door 2 s to swing; the check below stops the test if it is
    // still not open.
    visit.Engine().StepFrames(40, 0.05f);
    ASSERT_TRUE(door->IsOpen());
    // The same call as before with the same collider, so the open door is what makes the
    // difference.
    hazard->OnTriggerEnter(*player);
    expectOn(true);
    // One line in the whole visit, so the entry at the shut door did not log a start either.
    EXPECT_EQ(visit.LoggedContaining("hazard behind PortalDoorHazard starts").size(), 1u);
    hazard->StopHazard();
    expectOn(false);
}

} // namespace
