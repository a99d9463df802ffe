// The first bunker's traps as shipped: each is disarmed once, by handing the
// items window its items, and stays so on the next visit; the fan generator
// shuts the card door on the player once per visit and opens it 3 s later;
// the portal door is usable once its trap is off; a portal lamp of no
// duration keeps its colour; an unnamed trap object keeps nothing; a fan
// generator missing a part looks its parts up again as it wakes.

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/items/InventoryManager.h"
#include "game/locations/doors/CardAccessObject.h"
#include "game/locations/exits/LocationExit.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/locations/save/SaveObject.h"
#include "game/locations/traps/ElectricTrap.h"
#include "game/locations/traps/ElectricTrapObject.h"
#include "game/locations/traps/FanGenerator.h"
#include "game/locations/traps/PortalEnter.h"
#include "game/locations/traps/PortalLightController.h"
#include "game/locations/traps/PortalRepare.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "game/locations/hazards/SmokeHarm.h"
#include "game/locations/root/SelectionMarkerController.h"
#include "platform/engine/Renderer.h"
#include "screens/inventory/required/RequiredItemsPanel.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/game/locations/spawn/ShippedCopy.h"

namespace trapstest {
namespace {

using platform::Vector3;

// The one item id the tests hand over. Each of the four traps takes a single piece of it.
constexpr std::uint32_t kAskedItem = 16;
// A spot inside the fan generator's volume. Moving the player here is what springs that trap.
const Vector3 kGasRoom{4, 0, 12.5f};

// Each test gets its own freshly built bunker and checks Started() before touching it. The helpers
// act on the current player, inventory and items window, so they are of use only while that scene
// is up.
class BunkerTraps : public ::testing::Test {
protected:
    static game::PlayerMainCharacterController& Player() { return *game::PlayerMainCharacterController::Instance(); }
    // May be null when the window is not in the scene, so HandOver checks it before confirming.
    static game::inventory::RequiredItemsPanel* Panel() {
        return doorstest::Shipped<game::inventory::RequiredItemsPanel>("TrapItemsWindow");
    }
    // A failed ASSERT here leaves only this helper, not the calling test, which goes on with the
    // failure recorded.
    static void Give(std::uint32_t count) {
        ASSERT_NE(game::InventoryManager::Current(), nullptr);
        ASSERT_TRUE(game::InventoryManager::Current()->AddItem(kAskedItem, "test", count));
    }
    // Uses the trap and confirms its window, as the player does.
    static void HandOver(game::InteractableObject& trap) {
        // Using the trap makes it the one the items window is waiting on. Confirm then takes the
        // items and disarms it within the call, so callers check the result without stepping a
        // frame.
        trap.Interact();
        game::inventory::RequiredItemsPanel* panel = Panel();
        ASSERT_NE(panel, nullptr);
        panel->Confirm();
    }
    // Reads the current inventory without a null check, so call it only where one exists, as after
    // a successful Give.
    static std::uint32_t Held() { return game::InventoryManager::Current()->GetItemCount(kAskedItem, false); }

    doorstest::DoorScene bunker{"bunker_01"};
};

TEST_F(BunkerTraps, EachTrapIsDisarmedOnceByItsItemsAndComesBackDisarmed) {
    ASSERT_TRUE(bunker.Started());
    // The two functions look their object up by name on every call. That lets the same cases serve
    // after the revisit, when references taken on the first visit must not be used.
    struct Case {
        const char* uniqueName;
        std::function<game::InteractableObject&()> trap;
        std::function<bool()> disarmed;
        const char* disarmedTag;
    };
    // These references serve the first visit only. The checks below record the armed state, which
    // the later ones expect reversed: portal shut, power off, part A showing.
    auto& portalTrap = bunker.Door<game::ElectricTrap>("bunker01_PortalTrap");
    auto& portal = bunker.Door<game::PortalEnter>("bunker01_PortalDoor");
    EXPECT_EQ(portalTrap.GetGameObject().Tag(), "Trap");
    EXPECT_FALSE(portal.CanInteract()) << "the portal is shut while its trap is armed";
    EXPECT_FALSE(portalTrap.portalPower.Get()->ActiveSelf());
    EXPECT_TRUE(portalTrap.partA.Get()->ActiveSelf());

    // Three traps end with the tag "DoorOpen", but the trap box ends "Untagged" and can no longer
    // be used.
    const Case cases[] = {
        {"bunker01_PortalTrap", [&]() -> game::InteractableObject& { return bunker.Door<game::ElectricTrap>("bunker01_PortalTrap"); },
         [&] { return bunker.Door<game::ElectricTrap>("bunker01_PortalTrap").Disarmed(); }, "DoorOpen"},
        {"bunker01_BrokenPortal", [&]() -> game::InteractableObject& { return bunker.Door<game::PortalRepare>("bunker01_BrokenPortal"); },
         [&] { return bunker.Door<game::PortalRepare>("bunker01_BrokenPortal").Disarmed(); }, "DoorOpen"},
        {"bunker01_FanGenerator", [&]() -> game::InteractableObject& { return bunker.Door<game::FanGenerator>("bunker01_FanGenerator"); },
         [&] { return bunker.Door<game::FanGenerator>("bunker01_FanGenerator").Disarmed(); }, "DoorOpen"},
        {"bunker01_ElectricTrapBox", [&]() -> game::InteractableObject& { return bunker.Door<game::ElectricTrapObject>("bunker01_ElectricTrapBox"); },
         [&] { return bunker.Door<game::ElectricTrapObject>("bunker01_ElectricTrapBox").Disarmed(); }, "Untagged"},
    };
    // A fixed seed shuffles the order: one trap's disarming touches no other.
    std::vector<int> order{0, 1, 2, 3};
    // The seed gives the same order on every run of one build, though another standard library may
    // shuffle differently. No check may therefore depend on which trap comes first.
    std::shuffle(order.begin(), order.end(), std::mt19937(126));
    for (const int index : order) {
        const Case& c = cases[index];
        SCOPED_TRACE(c.uniqueName);
        // Checked at the start of each round, so it also shows that disarming the earlier traps
        // left this one armed.
        ASSERT_FALSE(c.disarmed());
        Give(1);
        // Read after the gift, so it includes the item about to be taken. From a count of 0: the
        // gift makes 1, the hand-over 0, the second gift 1, and the idle confirm must leave it at
        // 1. One item is left over each round, which is why counts are compared with this value
        // and not with fixed numbers.
        const std::uint32_t before = Held();
        HandOver(c.trap());
        EXPECT_TRUE(c.disarmed());
        EXPECT_EQ(c.trap().GetGameObject().Tag(), c.disarmedTag);
        EXPECT_EQ(Held(), before - 1) << "the window took its item";
        // A second confirm finds no trap waiting: nothing more is taken.
        Give(1);
        Panel()->Confirm();
        EXPECT_EQ(Held(), before) << "each trap disarms once";
    }
    EXPECT_FALSE(bunker.Door<game::ElectricTrapObject>("bunker01_ElectricTrapBox").CanInteract())
        << "a spent trap box asks for nothing more";
    // The portal has no items of its own to ask for: disarming the portal trap is what makes it
    // usable, where it was refused at the start.
    EXPECT_TRUE(bunker.Door<game::PortalEnter>("bunker01_PortalDoor").CanInteract()) << "the power reached the portal";
    EXPECT_TRUE(bunker.Door<game::ElectricTrap>("bunker01_PortalTrap").portalPower.Get()->ActiveSelf());

    // The location record keeps each disarmed trap of the record under its
    // name, disarmed as IsOpen; the trap box keeps its own entry instead.
    game::LocationSaveManager::Instance()->SaveLocation("");
    std::vector<std::string> kept;
    for (const game::SaveObject& record :
         game::ReadLocationRecord(game::PrefsStore::GetString(game::LocationSaveManager::SaveKey("bunker_01"))))
        if (record.UniqueId.rfind("bunker01_", 0) == 0) {
            SCOPED_TRACE(record.UniqueId);
            EXPECT_EQ(record.Type, game::SaveObjectType::Door);
            // The portal door shares the name prefix but is no trap. It has power and has not been
            // opened, so its IsOpen is left unchecked.
            if (record.UniqueId != "bunker01_PortalDoor") {
                EXPECT_TRUE(record.IsOpen);
            }
            EXPECT_FALSE(record.StateFlag) << "a disarmed generator holds nobody";
            kept.push_back(record.UniqueId);
        }
    // Sorted so that the order of entries in the record does not matter. The trap box must be
    // missing from this list, since its state is the separate flag checked next.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"bunker01_BrokenPortal", "bunker01_FanGenerator", "bunker01_PortalDoor",
                                              "bunker01_PortalTrap"}));
    EXPECT_TRUE(game::PrefsX::GetBool("bunker01_ElectricTrapBox"));

    // Nothing is handed over after this point, so a trap found disarmed can only have got that
    // from what was saved.
    ASSERT_TRUE(bunker.Revisit());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("revisit ") + c.uniqueName);
        EXPECT_TRUE(c.disarmed()) << "restored disarmed without the window";
        EXPECT_EQ(c.trap().GetGameObject().Tag(), c.disarmedTag);
    }
    auto& again = bunker.Door<game::ElectricTrap>("bunker01_PortalTrap");
    EXPECT_FALSE(again.partA.Get()->ActiveSelf());
    EXPECT_TRUE(bunker.Door<game::PortalEnter>("bunker01_PortalDoor").CanInteract());
    EXPECT_TRUE(bunker.Door<game::PortalRepare>("bunker01_BrokenPortal").repairedObject.Get()->ActiveSelf());
    // Checked before the portal is used, so it covers both visits but not the way out.
    gametest::ExpectNoErrors(bunker.Log());

    // Through the powered portal: its use leads out instead of opening it.
    auto& through = bunker.Door<game::PortalEnter>("bunker01_PortalDoor");
    auto* exit = through.GetComponent<game::LocationExit>();
    ASSERT_NE(exit, nullptr);
    through.Interact();
    // Starting the transit is not expected at once, so a little over a second is stepped first.
    bunker.StepSeconds(1.2f);
    EXPECT_TRUE(exit->TransitStarted());
}

TEST_F(BunkerTraps, TheFanGeneratorShutsTheCardDoorOncePerVisitAndOpensItAfterThreeSeconds) {
    ASSERT_TRUE(bunker.Started());
    auto& generator = bunker.Door<game::FanGenerator>("bunker01_FanGenerator");
    auto& door = bunker.Door<game::BunkerCardAccessDoor>("BlueCardDoor_1");
    // The trap shuts only a door that stands open, so the door has to be opened before the player
    // walks in.
    door.Open();
    ASSERT_TRUE(door.IsOpen());
    Player().GetTransform().SetPosition(kGasRoom);
    // Two short frames, 0.1 s in all, let the volume notice the player. They count towards the 3
    // s.
    bunker.Engine().StepFrames(2, 0.05f);
    EXPECT_TRUE(generator.Trapped());
    EXPECT_FALSE(door.IsOpen()) << "the door slams shut";
    // 0.1 + 2.8 is 2.9 s, just short of the release. The 0.4 s that follows brings it to 3.3 s,
    // just past it.
    bunker.StepSeconds(2.8f);
    EXPECT_FALSE(door.IsOpen()) << "still shut before 3 s";
    bunker.StepSeconds(0.4f);
    EXPECT_TRUE(door.IsOpen()) << "open again after 3 s";

    // Out and back in: the generator's volume is off for the visit.
    Player().GetTransform().SetPosition({0, 0, 0});
    // The player has to be seen outside for a frame or two. Moved away and back with no frame
    // between, he would never have left as far as the volume can tell.
    bunker.Engine().StepFrames(2, 0.05f);
    Player().GetTransform().SetPosition(kGasRoom);
    // The first slam came within 0.1 s and held for 3 s, so a second one would still have the door
    // shut at 0.5 s.
    bunker.StepSeconds(0.5f);
    EXPECT_TRUE(door.IsOpen()) << "the trap shuts the door once per visit";
    gametest::ExpectNoErrors(bunker.Log());
}

TEST_F(BunkerTraps, TheFanGeneratorLeavesALockedCardDoorLocked) {
    ASSERT_TRUE(bunker.Started());
    auto& generator = bunker.Door<game::FanGenerator>("bunker01_FanGenerator");
    auto& door = bunker.Door<game::BunkerCardAccessDoor>("BlueCardDoor_1");
    ASSERT_FALSE(door.IsOpen());
    Player().GetTransform().SetPosition(kGasRoom);
    // Longer than the 3 s hold, so a release that opened the door regardless of its state would
    // show up here.
    bunker.StepSeconds(4.0f);
    EXPECT_TRUE(generator.Trapped());
    EXPECT_FALSE(door.IsOpen()) << "the trap opens no door it did not shut";
    gametest::ExpectNoErrors(bunker.Log());
}

TEST_F(BunkerTraps, APortalLampOfNoDurationKeepsItsColour) {
    ASSERT_TRUE(bunker.Started());
    auto* lamp = doorstest::Shipped<game::PortalLightController>("PortalLight");
    ASSERT_NE(lamp, nullptr);
    platform::Light* light = lamp->Lamp();
    ASSERT_NE(light, nullptr);
    bunker.StepSeconds(2.0f);
    // The margin of 0.05 shows that the green has really moved away from colour A, so the still
    // lamp below is not still for some other reason.
    EXPECT_GT(light->color.g, lamp->colorA.g + 0.05f) << "the shipped lamp pulses";

    // The lamp is off while its duration and colour change, so its first active frame already sees
    // a duration of zero.
    lamp->SetEnabled(false);
    lamp->duration = 0;
    const platform::Color before{0.3f, 0.3f, 0.3f, 1};
    light->color = before;
    lamp->SetEnabled(true);
    bunker.StepSeconds(1.0f);
    // Exact comparison is meant: the colour must not be touched at all. A NaN from dividing by the
    // zero duration would fail too, as NaN equals nothing.
    EXPECT_EQ(light->color.r, before.r);
    EXPECT_EQ(light->color.g, before.g);
    EXPECT_EQ(light->color.b, before.b);
}

TEST_F(BunkerTraps, AnUnnamedTrapObjectIsReportedAndKeepsNothing) {
    ASSERT_TRUE(bunker.Started());
    auto& shipped = bunker.Door<game::ElectricTrapObject>("bunker01_ElectricTrapBox");
    // A copy of the shipped trap that wakes without a name.
    shipped.uniqueName.clear();
    // The copy takes the name as it stands at this moment, which is why it is cleared just before
    // and put back just after. The shipped trap keeps its own name for the checks below.
    platform::GameObject& bare = platform::Instantiate(shipped.GetGameObject());
    shipped.uniqueName = "bunker01_ElectricTrapBox";
    bool reported = false;
    // No frame is stepped before the log is read, so the report has to come while the copy is
    // being made.
    for (const auto& entry : bunker.Log().Entries())
        reported = reported || entry.message.find("UniqueName is empty") != std::string::npos;
    EXPECT_TRUE(reported);
    auto* trap = bare.GetComponent<game::ElectricTrapObject>();
    ASSERT_NE(trap, nullptr);
    Give(1);
    HandOver(*trap);
    EXPECT_TRUE(trap->Disarmed());
    EXPECT_FALSE(game::PrefsX::GetBool("")) << "no shared entry is written";
    // Both boxes come from one original, so this shows that disarming the copy does not reach the
    // other through shared state.
    EXPECT_FALSE(shipped.Disarmed()) << "the named trap is untouched";
}

TEST_F(BunkerTraps, AFanGeneratorMissingAPartLooksItsPartsUpAgainAsItWakes) {
    ASSERT_TRUE(bunker.Started());
    auto& shipped = bunker.Door<game::FanGenerator>("bunker01_FanGenerator");
    ASSERT_NE(shipped.trapTrigger.Get(), nullptr);
    // Sets the baseline: the look-up finds the very zone the scene has wired. Without this, a copy
    // that found its zone by look-up could differ from the shipped set-up and still pass.
    EXPECT_EQ(shipped.trapTrigger.Get()->GetComponent<game::SmokeHarm>(), shipped.GetComponentInChildren<game::SmokeHarm>(true))
        << "the shipped gas zone is the one a look-up finds";
    // Counts matching warnings over the whole log, which keeps growing, so callers take the count
    // before and after a step and compare.
    auto warnings = [&](const std::string& text) {
        int n = 0;
        for (const auto& entry : bunker.Log().Entries())
            n += entry.level == platform::LogLevel::Warning && entry.message.find(text) != std::string::npos;
        return n;
    };
    struct Case {
        const char* what;
        bool clearTrigger, clearBlocker, addMarker;
        bool blockerKept;
        int blockerWarnings;
    };
    int copies = 0;
    for (const Case& c : {Case{"the gas zone unset is found among the children", true, false, false, true, 0},
                          Case{"a missing blocker is named, the rest still found", true, true, false, false, 1},
                          Case{"a marker among the children shows while it runs", false, false, true, true, 0}}) {
        SCOPED_TRACE(c.what);
        const int warnedBefore = warnings("has no blocker");
        // The changes run before the copy wakes, so waking already meets the missing part. Copies
        // stand 6 units apart, at z 40, 46 and 52, and each has its own name so that they share no
        // saved state.
        game::FanGenerator& copy = spawntest::CopyBeforeWake<game::FanGenerator>(
            shipped, Vector3(40, 0, 40 + 6.0f * static_cast<float>(copies)), "CopiedGasRoom",
            [&](game::FanGenerator& made) {
                made.uniqueName = "CopiedFanGenerator" + std::to_string(copies);
                if (c.clearTrigger) made.trapTrigger = nullptr;
                if (c.clearBlocker) made.blocker = nullptr;
                if (c.addMarker) {
                    platform::GameObject& holder = platform::GameObject::Create("GeneratorMarker");
                    holder.GetTransform().SetParent(&made.GetTransform(), false);
                    platform::GameObject& sprite = platform::GameObject::Create("Marker");
                    sprite.GetTransform().SetParent(&holder.GetTransform(), false);
                    sprite.AddComponent<platform::SpriteRenderer>();
                    holder.AddComponent<game::SelectionMarkerController>();
                }
            });
        // Raised only once the copy exists, because the set-up function reads it by reference for
        // the name.
        ++copies;
        bunker.Engine().StepFrames(2);
        ASSERT_NE(copy.trapTrigger.Get(), nullptr);
        EXPECT_EQ(copy.trapTrigger.Get()->GetComponent<game::SmokeHarm>(), copy.GetComponentInChildren<game::SmokeHarm>(true));
        // A reference still pointing at the shipped generator's zone would not be null, but it
        // would fail here.
        EXPECT_TRUE(copy.trapTrigger.Get()->GetTransform().IsChildOf(copy.GetTransform())) << "its own gas zone";
        // Only the gas zone is found again. A cleared blocker stays null and adds exactly one
        // warning, while the other two cases add none.
        EXPECT_EQ(copy.blocker.Get() != nullptr, c.blockerKept);
        EXPECT_EQ(warnings("has no blocker"), warnedBefore + c.blockerWarnings);
        EXPECT_TRUE(copy.IsRunning()) << "armed on its first frame";
        if (c.addMarker) {
            game::SelectionMarkerController* marker = copy.Marker();
            ASSERT_NE(marker, nullptr);
            EXPECT_TRUE(marker->Visible()) << "the running generator shows its marker";
            // Called directly, without the items window, and the marker must be gone before
            // another frame runs.
            copy.Disarm();
            EXPECT_FALSE(marker->Visible());
        }
    }

    // Its hum is the generator's own sound, not the whir of the fan blades
    // that also sit among its children.
    platform::AudioSource* hum = nullptr;
    platform::AudioSource* whir = nullptr;
    // The conditional picks which of the two pointers is assigned. A source with any name but
    // GeneratorHum lands in whir, and a later one replaces an earlier one.
    for (platform::AudioSource* source : shipped.GetComponentsInChildren<platform::AudioSource>(true))
        (source->GetGameObject().Name() == "GeneratorHum" ? hum : whir) = source;
    ASSERT_NE(hum, nullptr);
    ASSERT_NE(whir, nullptr);
    // Stopped first, so that the sound heard below can only have been started by Disarm.
    hum->Stop();
    shipped.Disarm();
    EXPECT_TRUE(hum->IsPlaying()) << "a disarmed generator hums";
    EXPECT_TRUE(hum->loop);
}

} // namespace
} // namespace trapstest
