// Doors across a revisit of the shipped locations: open doors come back open
// without a sound, bots path through an open door, a repaired generator asks
// for nothing again, and a door without a unique name keeps no record. Also
// the scene faults a door reports when it wakes.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "game/core/prefs/PrefsStore.h"
#include "game/items/InventoryManager.h"
#include "game/locations/doors/BunkerDoorObject.h"
#include "game/locations/doors/CardAccessObject.h"
#include "game/locations/doors/DoorObjectTriggerOpen.h"
#include "game/locations/doors/DoorPowerGenerator.h"
#include "game/locations/save/SaveObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/nav/NavMesh.h"
#include "tests/game/locations/doors/DoorScene.h"

namespace doorstest {
namespace {

using game::DoorObject;

// From the open field west of the shed to inside it, through the plank door.
bool PathIntoTheShed() {
    platform::NavMeshPath path;
    // PathComplete is the one status that counts as a way in, so a path that ends short of the
    // shed reads as false, the same as no path.
    platform::NavMesh::CalculatePath({11, 0, -8.5f}, {17, 0, -8.5f}, platform::NavMesh::AllAreas, path);
    return path.status == platform::NavMeshPathStatus::PathComplete;
}

// Reads the stored text back from the prefs, not the live doors, so it shows what the last
// SaveLocation wrote. A door opened since then does not appear in it.
std::vector<game::SaveObject> StoredRecord(const std::string& scene) {
    return game::ReadLocationRecord(game::PrefsStore::GetString(game::LocationSaveManager::SaveKey(scene)));
}

TEST(DoorSave, OpenDoorsComeBackOpenAndSilent) {
    DoorScene forest("Level02");
    ASSERT_TRUE(forest.Started());
    EXPECT_FALSE(PathIntoTheShed()) << "the shut shed";

    // Interact only starts the one-second wait. 1.1 seconds at 0.05 a frame make 22 frames, enough
    // to carry the door past it.
    forest.Door("PlankDoor_1").Interact();
    forest.StepSeconds(1.1f);
    ASSERT_TRUE(forest.Door("PlankDoor_1").IsOpen());
    EXPECT_TRUE(PathIntoTheShed()) << "bots path through the open door";

    ASSERT_TRUE(forest.Revisit());
    // Revisit loads the scene anew, so the door has to be looked up again. A reference taken
    // before it belongs to the scene that was left.
    DoorObject& plank = forest.Door("PlankDoor_1");
    EXPECT_EQ(LooksOf(plank), kOpen);
    EXPECT_FALSE(plank.GetComponent<platform::AudioSource>()->IsPlaying()) << "restored silently";
    // Lines counts over the whole log of this DoorScene, so 1 also shows that the first visit
    // restored nothing.
    EXPECT_EQ(forest.Lines("[Doors] PlankDoor_1 restored open"), 1);
    EXPECT_TRUE(PathIntoTheShed());
    // The gate was left shut; a restore that opened doors regardless of their record would fail
    // here.
    EXPECT_FALSE(forest.Door("ShedGate_1").IsOpen());

    // The second round opens the gate without a use or a wait. The plank door is not touched in
    // this visit, so its open state has to survive being restored and then saved again.
    forest.Door("ShedGate_1").OpenSilently();
    ASSERT_TRUE(forest.Revisit());
    EXPECT_EQ(LooksOf(forest.Door("ShedGate_1")), kOpen);
    EXPECT_EQ(LooksOf(forest.Door("PlankDoor_1")), kOpen);
    gametest::ExpectNoErrors(forest.Log());
}

// What the location keeps of each bunker door.
struct Kept {
    bool open = false;
    bool hasTrigger = false;
    friend bool operator==(const Kept&, const Kept&) = default;
};
using BunkerState = std::map<std::string, Kept>;

// The generator is in the list because it is a door too: Read finds it as a DoorObject, with an
// open flag and a trigger of its own.
const char* const kBunkerDoors[] = {"BlastDoor_1", "BlueCardDoor_1", "GeneratorDoor_1", "GeneratorDoor_2",
                                    "PowerGenerator_1"};

BunkerState Read(DoorScene& bunker) {
    BunkerState state;
    for (const char* name : kBunkerDoors) {
        DoorObject& door = bunker.Door(name);
        state[name] = {door.IsOpen(), door.HasTrigger()};
        // The tag must agree with the flag at both ends of a revisit, since Read runs before the
        // save and after the restore.
        EXPECT_EQ(door.GetGameObject().Tag(), door.IsOpen() ? "DoorOpen" : "Resource") << name;
    }
    return state;
}

// Seeded runs of uses, card openings, generator repairs, closes and revisits:
// every revisit finds what was left, and the generator is paid for once.
TEST(DoorSave, MixedDoorsSurviveEveryRevisit) {
    DoorScene bunker("bunker_01");
    ASSERT_TRUE(bunker.Started());
    game::InventoryManager* inventory = game::InventoryManager::Current();
    ASSERT_NE(inventory, nullptr);
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Written before Enter, since the entry restores from this key. In the other order the
        // seed would start with the doors the last seed left.
        game::PrefsStore::SetString(game::LocationSaveManager::SaveKey("bunker_01"), "");
        ASSERT_TRUE(bunker.Enter());
        // The standard fixes the sequence of mt19937 for a given seed, and taking it modulo 5
        // keeps library-dependent distributions out, so a failing seed replays the same steps
        // anywhere.
        std::mt19937 random(seed);
        int payments = 0;
        for (int step = 0; step < 10; ++step) {
            switch (random() % 5) {
                case 0: {
                    // The expectation holds for a shut door and for one that an earlier step left
                    // open, so the step needs no check of the state first.
                    DoorObject& blast = bunker.Door("BlastDoor_1");
                    blast.Interact();
                    bunker.StepSeconds(1.1f);
                    EXPECT_TRUE(blast.IsOpen());
                    break;
                }
                case 1: bunker.Door("BlueCardDoor_1").Open(); break;
                case 2: {
                    auto& generator = bunker.Door<game::DoorPowerGenerator>("PowerGenerator_1");
                    // Emptied before the use, so whatever is pending afterwards was put there by
                    // this Interact and not by an earlier step.
                    inventory->pendingInteractable.Reset();
                    generator.Interact();
                    // A pending interactable means the generator asked for its items, and
                    // completing it stands for paying them. A repaired generator leaves this
                    // empty, so the count stays at 1 over later uses and revisits.
                    if (game::InteractableObject* pending = inventory->pendingInteractable.Get()) {
                        ++payments;
                        pending->CompleteRequirements();
                        inventory->pendingInteractable.Reset();
                    }
                    break;
                }
                // This case draws twice, once for the action and once for the door, which shifts
                // the rest of the seed's sequence.
                case 3:
                    // The doors a boss room would shut; a running generator keeps its own open.
                    bunker.Door(random() % 2 ? "BlastDoor_1" : "BlueCardDoor_1").Close();
                    break;
                default: {
                    // Taken before the save, as the state to compare with. Equality covers the
                    // trigger as well as the open flag.
                    const BunkerState saved = Read(bunker);
                    ASSERT_TRUE(bunker.Revisit());
                    EXPECT_EQ(Read(bunker), saved);
                    break;
                }
            }
        }
        // At most one, not exactly one: ten draws out of five actions may miss the generator
        // altogether.
        EXPECT_LE(payments, 1) << "the generator's items are asked for once";
    }
    gametest::ExpectNoErrors(bunker.Log());
}

TEST(DoorSave, ADoorWithoutAUniqueNameIsReportedAndKeepsNoRecord) {
    DoorScene forest("Level02");
    ASSERT_TRUE(forest.Started());
    platform::GameObject& original = forest.Door("PlankDoor_1").GetGameObject();
    // A copy of an inactive object starts inactive, so it does not wake until its name and unique
    // name are changed. Copied while active, it would wake under the original's unique name and
    // report nothing.
    original.SetActive(false);
    platform::GameObject& copy = platform::Instantiate(original);
    original.SetActive(true);
    copy.SetName("UnnamedDoor");
    copy.GetComponent<DoorObject>()->uniqueName.clear();
    copy.SetActive(true);
    forest.Engine().StepFrames(2);
    EXPECT_EQ(forest.Errors("UnnamedDoor  UniqueName is empty. Please fill the field."), 1);

    // Opening the nameless door gives it a state that a record could hold, so its absence from the
    // save means something.
    copy.GetComponent<DoorObject>()->OpenSilently();
    game::LocationSaveManager::Instance()->SaveLocation("");
    int doors = 0;
    for (const game::SaveObject& record : StoredRecord("Level02")) {
        // The location's list mixes records of several types, and just the doors are counted.
        if (record.Type != game::SaveObjectType::Door) continue;
        ++doors;
        EXPECT_FALSE(record.UniqueId.empty()) << record.Name;
    }
    EXPECT_EQ(doors, 4) << "the plank door, the gate and the two neighbour walls";
}

TEST(DoorSave, TheBunkerCardDoorsNameLogKeepsItsOwnText) {
    DoorScene bunker("bunker_01");
    ASSERT_TRUE(bunker.Started());
    platform::GameObject& original = bunker.Door("BlueCardDoor_1").GetGameObject();
    original.SetActive(false);
    platform::GameObject& copy = platform::Instantiate(original);
    original.SetActive(true);
    copy.SetName("UnnamedCardDoor");
    copy.GetComponent<DoorObject>()->uniqueName.clear();
    copy.SetActive(true);
    bunker.Engine().StepFrames(2);
    EXPECT_EQ(bunker.Errors("UnnamedCardDoor  UniqueName is empty. Please fill the field."), 1) << "the door's own";
    // The two messages differ in the final full stop alone. Errors matches substrings, so a search
    // for the shorter text would also count the door's own line; comparing whole messages keeps
    // them apart.
    int withoutStop = 0;
    for (const auto& entry : bunker.Log().Errors())
        withoutStop += entry.message == "UnnamedCardDoor  UniqueName is empty. Please fill the field";
    EXPECT_EQ(withoutStop, 1) << "the bunker card door's, without a full stop";
}

TEST(DoorSave, AMissingSceneLinkIsReportedAndItsStepSkipped) {
    DoorScene bunker("bunker_01");
    ASSERT_TRUE(bunker.Started());

    // A blast door without blockers and without its sound source.
    platform::GameObject& blast = bunker.Door("BlastDoor_1").GetGameObject();
    blast.SetActive(false);
    platform::GameObject& bare = platform::Instantiate(blast);
    blast.SetActive(true);
    bare.SetName("BareBlastDoor");
    bare.GetComponent<DoorObject>()->blockers.clear();
    // DestroyImmediate removes the sound source at once. A plain Destroy waits for the end of the
    // frame, and the door would still find the source when it wakes on the next line.
    platform::DestroyImmediate(*bare.GetComponent<platform::AudioSource>());
    bare.SetActive(true);
    bunker.Engine().StepFrames(2);
    EXPECT_EQ(bunker.Errors("The bunker door \"BareBlastDoor\" has no blockers"), 1);
    EXPECT_EQ(bunker.Errors("The bunker door \"BareBlastDoor\" has no sound source"), 1);
    auto* door = bare.GetComponent<game::BunkerDoorObject>();
    // With both links missing, opening and closing must still change the state; just the steps
    // that need blockers or sound drop out.
    door->Open();
    EXPECT_TRUE(door->IsOpen());
    door->Close();
    EXPECT_FALSE(door->IsOpen());

    // A generator whose list names an object without a door, and an empty entry.
    platform::GameObject& machine = bunker.Door("PowerGenerator_1").GetGameObject();
    machine.SetActive(false);
    platform::GameObject& copy = platform::Instantiate(machine);
    machine.SetActive(true);
    copy.SetName("MiswiredGenerator");
    auto* generator = copy.GetComponent<game::DoorPowerGenerator>();
    // The copied list already holds the two generator doors at entries 0 and 1, so these land at 2
    // and 3, the numbers the messages below give.
    generator->doorObjects.emplace_back(platform::GameObject::Find("LootRegistries"));
    generator->doorObjects.emplace_back(nullptr);
    copy.SetActive(true);
    bunker.Engine().StepFrames(2);
    EXPECT_EQ(bunker.Errors("The generator \"MiswiredGenerator\" has no door at entry 2 (\"LootRegistries\")"), 1);
    EXPECT_EQ(bunker.Errors("The generator \"MiswiredGenerator\" has no door at entry 3"), 1);
    ASSERT_EQ(generator->Doors().size(), 2u) << "the two real doors";
    // The copy still refers to the scene's own doors, because they lie outside the copied object.
    // Completing the copy therefore opens the shipped GeneratorDoor_1.
    generator->CompleteRequirements();
    EXPECT_TRUE(bunker.Door("GeneratorDoor_1").IsOpen());
}

} // namespace
} // namespace doorstest
