// The bunker's doors as shipped: the blast door, the blue-card door, the
// generator and its two doors; the forest's walk-in gate; and the terminal
// door and a card door in a world without a game manager.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/items/InventoryManager.h"
#include "game/locations/doors/BunkerDoorObject.h"
#include "game/locations/doors/CardAccessObject.h"
#include "game/locations/doors/DoorObjectTriggerOpen.h"
#include "game/locations/doors/DoorOpenListener.h"
#include "game/locations/doors/DoorPCLock.h"
#include "game/locations/doors/DoorPowerGenerator.h"
#include "game/locations/doors/ICardReaderLink.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/Animation.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/general/Trigger.h"

namespace doorstest {
namespace {

using game::DoorObject;

// It counts the openings it is told of. Tests attach it to the door's own object to show that some
// doors open without telling listeners, so the count they expect is 0.
class SilentListener : public game::DoorOpenListener {
    HF_TYPE_BODY(SilentListener)
public:
    int opened = 0;
    void OnDoorOpened(DoorObject&) override { ++opened; }
};
HF_TYPE(SilentListener, "Tests.Doors.SilentListener", HF_BASES(game::DoorOpenListener))

// Stands in for the card-access window's reader.
class ReaderProbe : public platform::Behaviour, public game::ICardReaderLink {
    HF_TYPE_BODY(ReaderProbe)
public:
    std::uint32_t card = 0;
    DoorObject* door = nullptr;
    // It records the call and leaves the door shut. Opening is up to the test, which separates
    // handing over the card from accepting it.
    void InsertCard(std::uint32_t cardItemId, DoorObject& target) override {
        card = cardItemId;
        door = &target;
    }
};
HF_TYPE(ReaderProbe, "Tests.Doors.ReaderProbe", HF_BASES(platform::Behaviour))

TEST(DoorKinds, TheBlastDoorOpensAndClosesWithItsOwnSound) {
    DoorScene bunker("bunker_01");
    ASSERT_TRUE(bunker.Started());
    auto& door = bunker.Door<game::BunkerDoorObject>("BlastDoor_1");
    auto& listener = door.GetGameObject().AddComponent<SilentListener>();
    auto* sound = door.GetComponent<platform::AudioSource>();
    auto* legacy = door.GetComponent<platform::Animation>();
    ASSERT_TRUE(sound && legacy);
    EXPECT_EQ(door.Icon(), game::BunkerDoorObject::BunkerIcon());
    EXPECT_NE(door.Icon(), nullptr) << "icon_opendoor ships";

    door.Interact();
    // After 1.1 seconds the door already looks open while its sound and its clip are still
    // playing. A much longer step could let them finish and fail the checks below.
    bunker.StepSeconds(1.1f);
    EXPECT_EQ(LooksOf(door), kOpen);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_TRUE(legacy->IsPlaying("Open"));
    EXPECT_EQ(listener.opened, 0) << "a blast door tells no listener";

    // The opening sound is still running, so it is stopped first. Otherwise IsPlaying after Close
    // could be true without Close having started anything.
    sound->Stop();
    door.Close();
    // No frame runs between Close and these checks: the door is shut, usable and tagged "Resource"
    // again as soon as the call returns, though its closing clip has just begun.
    EXPECT_FALSE(door.IsOpen());
    EXPECT_TRUE(door.CanInteract());
    EXPECT_EQ(door.GetGameObject().Tag(), "Resource");
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_TRUE(legacy->IsPlaying("Close"));
    gametest::ExpectNoErrors(bunker.Log());
}

TEST(DoorKinds, TheCardDoorHandsTheReaderItsCard) {
    DoorScene bunker("bunker_01");
    ASSERT_TRUE(bunker.Started());
    auto& door = bunker.Door<game::BunkerCardAccessDoor>("BlueCardDoor_1");
    ASSERT_TRUE(door.SetUp());
    EXPECT_EQ(door.interactionType, game::InteractionKind::Interacting);
    game::InventoryManager* inventory = game::InventoryManager::Current();
    ASSERT_NE(inventory, nullptr);

    // The bunker's card window links its reader; without one the use is reported, nothing opens.
    ASSERT_NE(inventory->cardReader.Get(), nullptr);
    // The shipped reader is unlinked first to reach the case without one. Interact must then log a
    // single line and leave the door closed.
    inventory->cardReader.Reset();
    door.Interact();
    EXPECT_EQ(bunker.Lines("No card reader is linked: the card door \"BlueCardDoor\""), 1);
    EXPECT_FALSE(door.IsOpen());

    auto& reader = door.GetGameObject().AddComponent<ReaderProbe>();
    // From here the door talks to the probe. Interact passes it the card's item id and the door
    // itself, and the reader decides what happens next.
    inventory->cardReader = &reader;
    door.Interact();
    EXPECT_EQ(reader.card, 57u) << "the blue card";
    EXPECT_EQ(reader.door, &door);
    // Handing over to the reader is not a completed use, so neither the announcement nor the
    // door's own counter may move.
    EXPECT_TRUE(bunker.uses.used.empty()) << "no use is announced";
    EXPECT_EQ(door.InteractCount(), 0);
    reader.door->Open();  // the right card was put in
    EXPECT_EQ(LooksOf(door), kOpen);
    // The probe is a component on the door and goes with the scene, so the link to it is dropped
    // before that.
    inventory->cardReader.Reset();
}

TEST(DoorKinds, TheGeneratorOpensItsDoorsOnceItsItemsAreSpent) {
    DoorScene bunker("bunker_01");
    ASSERT_TRUE(bunker.Started());
    auto& generator = bunker.Door<game::DoorPowerGenerator>("PowerGenerator_1");
    DoorObject& first = bunker.Door("GeneratorDoor_1");
    DoorObject& second = bunker.Door("GeneratorDoor_2");
    ASSERT_EQ(generator.Doors().size(), 2u);
    EXPECT_TRUE(generator.HasTrigger());
    EXPECT_FALSE(first.CanInteract()) << "its doors are not used by hand";
    EXPECT_FALSE(second.CanInteract());
    EXPECT_EQ(generator.Icon(), game::DoorPowerGenerator::CraftIcon());
    EXPECT_NE(generator.Icon(), nullptr) << "icon_craft ships";
    auto* sparks = platform::GameObject::Find("Sparks")->GetComponent<platform::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    // The sparks are checked at rest first, so that their playing later can be credited to the
    // generator's start.
    EXPECT_FALSE(sparks->IsPlaying());

    // Interact opens nothing yet. It leaves the generator in pendingInteractable and activates its
    // trigger, and what follows depends on CompleteRequirements being called on that pending
    // object.
    generator.Interact();
    game::InventoryManager* inventory = game::InventoryManager::Current();
    EXPECT_EQ(inventory->pendingInteractable.Get(), &generator) << "the item window waits for its items";
    EXPECT_TRUE(generator.GetComponent<game::general::Trigger>()->IsActive());
    EXPECT_TRUE(bunker.uses.used.empty());
    EXPECT_EQ(generator.InteractCount(), 0);
    EXPECT_FALSE(first.IsOpen());

    // The call goes through the inventory's link, the way the item window would reach the
    // generator. All the effects below are there at once, with no frame in between: the trigger is
    // gone, the sparks play and both doors are open.
    inventory->pendingInteractable->CompleteRequirements();
    EXPECT_TRUE(generator.IsOpen());
    EXPECT_FALSE(generator.HasTrigger());
    EXPECT_FALSE(generator.CanInteract());
    EXPECT_EQ(generator.GetGameObject().Tag(), "DoorOpen");
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_TRUE(first.IsOpen());
    EXPECT_TRUE(second.IsOpen());
    for (const char* hidden : {"EmptyFuelSlot", "CutWires"})
        EXPECT_EQ(platform::GameObject::Find(hidden), nullptr) << hidden << " hidden";

    // The link is emptied by hand so that the next Interact has a clean start. If the running
    // generator asked for its items again, it would show up here.
    inventory->pendingInteractable.Reset();
    generator.Interact();
    EXPECT_EQ(inventory->pendingInteractable.Get(), nullptr) << "no items are asked again";
    gametest::ExpectNoErrors(bunker.Log());
}

TEST(DoorKinds, TheShedGateOpensSilentlyWhenThePlayerWalksIn) {
    DoorScene forest("Level02");
    ASSERT_TRUE(forest.Started());
    auto& gate = forest.Door<game::DoorObject_TriggerOpen>("ShedGate_1");
    EXPECT_FALSE(gate.CanInteract()) << "not usable by hand";
    // Added before the player moves, so that it would hear an opening if one were announced.
    auto& listener = gate.GetGameObject().AddComponent<SilentListener>();
    auto* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);

    // The two positions differ only in z: at -3 the player is still outside the gate's volume, at
    // -5 inside it. The five frames after each move give the gate time to notice.
    player->GetTransform().SetPosition({17, 0, -3});
    forest.Engine().StepFrames(5);
    EXPECT_FALSE(gate.IsOpen()) << "outside its volume";
    player->GetTransform().SetPosition({17, 0, -5});
    forest.Engine().StepFrames(5);
    EXPECT_EQ(LooksOf(gate), kOpen);
    EXPECT_EQ(listener.opened, 0) << "silently";

    // Out and in again: it stays open, and nothing runs twice.
    player->GetTransform().SetPosition({17, 0, -2});
    forest.Engine().StepFrames(5);
    player->GetTransform().SetPosition({17, 0, -5});
    forest.Engine().StepFrames(5);
    EXPECT_EQ(LooksOf(gate), kOpen);
    gametest::ExpectNoErrors(forest.Log());
}

// Doors built in code: the terminal door has no scene yet, and a card door
// without a game manager is a world the shipped game never makes.
class BareDoors : public platform::testing::TestWorld {
protected:
    // Builds a door the way a scene would deliver it: complete before it wakes. The optional
    // prepare step gets the object and the door while both are inactive, to add components or set
    // fields. The returned reference belongs to the world, not to the caller.
    template <class T>
    T& Make(const char* name, const std::function<void(platform::GameObject&, T&)>& prepare = {}) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.SetActive(false);
        T& door = go.AddComponent<T>();
        // An empty std::function tests false, so callers that need no preparation can leave the
        // argument out.
        if (prepare) prepare(go, door);
        // Activation comes after prepare because the door reads its surroundings as it wakes. A
        // trigger added later could be missed, and HasTrigger would be false.
        go.SetActive(true);
        Step();
        return door;
    }
};

TEST_F(BareDoors, ACardDoorWithoutAGameManagerIsNotSetUp) {
    auto& door = Make<game::CardAccessObject>("CardDoor");
    EXPECT_FALSE(door.SetUp());
    EXPECT_EQ(door.GetGameObject().Tag(), "Untagged") << "not even the door's wake ran";
    // Interact on a door that was never set up must be harmless: it neither opens the door nor
    // counts a use.
    door.Interact();
    EXPECT_FALSE(door.IsOpen());
    EXPECT_EQ(door.InteractCount(), 0);
}

TEST_F(BareDoors, TheTerminalDoorShowsItsTerminalOnceItsItemsAreSpent) {
    platform::GameObject& terminal = platform::GameObject::Create("Terminal");
    // The terminal starts hidden, so ActiveSelf turning true later can be credited to the door.
    terminal.SetActive(false);
    game::InventoryManager inventory;
    // Binding lets the door find this inventory without a game manager. It is a local object, so
    // the Unbind at the end has to run before it goes out of scope.
    inventory.Bind();
    auto& door = Make<game::DoorPCLock>("TerminalDoor", [&](platform::GameObject& go, game::DoorPCLock& d) {
        go.AddComponent<game::general::Trigger>();
        d.terminal = &terminal;
    });
    EXPECT_TRUE(door.HasTrigger());
    EXPECT_EQ(door.interactionType, game::InteractionKind::Interacting);
    EXPECT_EQ(door.GetGameObject().Tag(), "Resource");

    // The same call does two different things. With the trigger still there it puts the door in
    // pendingInteractable and leaves the terminal hidden. Once the items are spent and the trigger
    // is gone, it shows the terminal.
    door.Interact();
    EXPECT_EQ(inventory.pendingInteractable.Get(), &door);
    EXPECT_FALSE(terminal.ActiveSelf());
    door.CompleteRequirements();
    EXPECT_FALSE(door.HasTrigger());
    EXPECT_FALSE(door.IsOpen()) << "the items only mend the terminal";

    door.Interact();
    EXPECT_TRUE(terminal.ActiveSelf()) << "now the terminal is shown";
    EXPECT_EQ(door.InteractCount(), 0);
    // Open is called directly in place of the puzzle. Neither spending the items nor showing the
    // terminal has opened the door up to here.
    door.Open();  // the solved puzzle
    EXPECT_TRUE(door.IsOpen());
    EXPECT_EQ(door.GetGameObject().Tag(), "DoorOpen");
    door.Close();
    EXPECT_FALSE(door.IsOpen());
    EXPECT_TRUE(door.CanInteract());
    inventory.Unbind();
}

} // namespace
} // namespace doorstest
