// The forest's plank door as shipped: what each operation leaves it as, from
// closed and from open, and what a use does in the one-second wait.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/items/InventoryManager.h"
#include "game/locations/doors/DoorOpenListener.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "ui/general/Trigger.h"

namespace doorstest {
namespace {

using game::DoorObject;

// Counts the full openings of its door.
class CountingListener : public game::DoorOpenListener {
    HF_TYPE_BODY(CountingListener)
public:
    // Rises for Open on a shut door. The silent ways of opening, and Open on a door already open,
    // leave it at 0, as the cases below show.
    int opened = 0;
    void OnDoorOpened(DoorObject&) override { ++opened; }
};
HF_TYPE(CountingListener, "Tests.Doors.CountingListener", HF_BASES(game::DoorOpenListener))

constexpr const char* kPlank = "PlankDoor_1";

// One operation on a freshly loaded door. The looks are compared as a whole, so a change in one
// field of DoorLooks is enough to fail the case.
struct StateCase {
    const char* name;
    bool startOpen;
    std::function<void(DoorObject&)> act;
    DoorLooks after;
    bool sound;      // the door's sound started
    int heard;       // listener notifications
    const char* clip;  // the legacy clip playing afterwards, if any
};

TEST(DoorStates, EachOperationFromClosedAndOpen) {
    DoorScene forest("Level02");
    ASSERT_TRUE(forest.Started());
    // From open, "SetOpen false" only clears the flag: the door still looks open and is unusable.
    DoorLooks openButFlagCleared = kOpen;
    openButFlagCleared.open = false;
    // Open on a shut door is the one row with a sound and a notification. OpenSilently and SetOpen
    // true reach the same looks and still play the "Open" clip, but nobody hears of it. Rows that
    // change nothing expect no clip.
    const StateCase cases[] = {
        {"Open a closed door", false, [](DoorObject& d) { d.Open(); }, kOpen, true, 1, "Open"},
        {"OpenSilently a closed door", false, [](DoorObject& d) { d.OpenSilently(); }, kOpen, false, 0, "Open"},
        {"SetOpen true on a closed door", false, [](DoorObject& d) { d.SetOpen(true); }, kOpen, false, 0, "Open"},
        {"SetOpen false on a closed door", false, [](DoorObject& d) { d.SetOpen(false); }, kClosed, false, 0, nullptr},
        {"Close a closed door", false, [](DoorObject& d) { d.Close(); }, kClosed, false, 0, nullptr},
        {"Open an open door", true, [](DoorObject& d) { d.Open(); }, kOpen, false, 0, nullptr},
        {"Close an open door", true, [](DoorObject& d) { d.Close(); },
         DoorLooks{false, "Resource", "DoorClosed", true, false, true}, false, 0, "Close12"},
        {"SetOpen false on an open door", true, [](DoorObject& d) { d.SetOpen(false); }, openButFlagCleared, false,
         0, nullptr},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A plain Enter without a save brings the door back as the scene builds it, so no case
        // inherits what the one before did. The check for kClosed below holds this to account.
        ASSERT_TRUE(forest.Enter());
        DoorObject& door = forest.Door(kPlank);
        ASSERT_EQ(LooksOf(door), kClosed) << "as the scene builds it";
        // The silent opening prepares the state without a sound or a notification that could be
        // mistaken for the operation's own.
        if (c.startOpen) door.OpenSilently();
        auto* sound = door.GetComponent<platform::AudioSource>();
        ASSERT_NE(sound, nullptr);
        sound->Stop();
        auto* legacy = door.GetComponent<platform::Animation>();
        ASSERT_NE(legacy, nullptr);
        // Sound and animation are both stopped after the preparation. Otherwise the "Open" clip of
        // a door that starts open could still be playing and be taken for the result of the act.
        legacy->Stop();
        // Added after the preparation, so it counts what the act alone causes.
        auto& listener = door.GetGameObject().AddComponent<CountingListener>();
        c.act(door);
        EXPECT_EQ(LooksOf(door), c.after);
        EXPECT_EQ(sound->IsPlaying(), c.sound);
        EXPECT_EQ(listener.opened, c.heard);
        // A null clip is a stronger claim than a missing name: no legacy clip at all may be
        // playing.
        if (c.clip)
            EXPECT_TRUE(legacy->IsPlaying(c.clip));
        else
            EXPECT_FALSE(legacy->IsPlaying());
    }
    gametest::ExpectNoErrors(forest.Log());
}

// The expected result of one kind of use: whether the door is open after the wait, how many use
// events the bus carried, the door's own use count, and how many refusals were logged.
struct UseCase {
    const char* name;
    std::function<void(DoorScene&, DoorObject&)> use;
    bool openAfterWait;
    int events;
    int count;
    int noneErrors;
};

TEST(DoorUse, APlainUseOpensASecondLater) {
    DoorScene forest("Level02");
    ASSERT_TRUE(forest.Started());
    const UseCase cases[] = {
        {"one use", [](DoorScene&, DoorObject& d) { d.Interact(); }, true, 1, 1, 0},
        {"a second use in the wait",
         [](DoorScene& s, DoorObject& d) {
             // The second use falls at 0.5 seconds, the door is still shut at 0.9 and open at 1.6.
             // One event and a count of one show that the second use was ignored.
             d.Interact();
             s.StepSeconds(0.5f);
             d.Interact();
         },
         true, 1, 1, 0},
        // The refusal is still announced as a use, as before.
        {"interaction type None",
         [](DoorScene&, DoorObject& d) {
             d.interactionType = game::InteractionKind::None;
             d.Interact();
         },
         false, 1, 1, 1},
    };
    for (const UseCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(forest.Enter());
        DoorObject& door = forest.Door(kPlank);
        // The log runs on through all cases, so lines are counted as differences from here. The
        // use events need no such start value, because Enter clears them.
        const int errorsBefore = forest.Errors(DoorObject::kNoneTypeError);
        const int openedBefore = forest.Lines("[Doors] PlankDoor_1 opened");
        c.use(forest, door);
        EXPECT_FALSE(door.IsOpen()) << "not at once";
        // A refused use starts no wait, so the checks inside it apply to accepted uses alone.
        if (c.noneErrors == 0) {
            EXPECT_FALSE(door.CanInteract()) << "unusable in the wait";
            forest.StepSeconds(0.4f);
            EXPECT_FALSE(door.IsOpen()) << "still waiting";
        }
        // 0.4 and 0.7 seconds make 8 and 14 frames, 22 in all or 1.1 seconds: just past the wait
        // for a single use.
        forest.StepSeconds(0.7f);
        EXPECT_EQ(door.IsOpen(), c.openAfterWait);
        EXPECT_EQ(static_cast<int>(forest.uses.used.size()), c.events);
        EXPECT_EQ(door.InteractCount(), c.count);
        EXPECT_EQ(forest.Errors(DoorObject::kNoneTypeError) - errorsBefore, c.noneErrors);
        // Time enough for a second, wrongly queued opening to show up in the log.
        forest.StepSeconds(2);
        EXPECT_EQ(forest.Lines("[Doors] PlankDoor_1 opened") - openedBefore, c.openAfterWait ? 1 : 0) << "one opening";
    }
}

TEST(DoorUse, TheWaitEndsWithTheLocation) {
    DoorScene forest("Level02");
    ASSERT_TRUE(forest.Started());
    forest.Door(kPlank).Interact();
    forest.StepSeconds(0.3f);
    ASSERT_TRUE(forest.Enter()) << "the location unloaded in the wait";
    // The wait had 0.7 seconds left when the scene was loaded again, so two seconds take it well
    // past its end.
    forest.StepSeconds(2);
    EXPECT_FALSE(forest.Door(kPlank).IsOpen()) << "the new visit's door is its own";
    // The lookup above finds just the new door. A late opening of the old one would show in the
    // log alone.
    EXPECT_EQ(forest.Lines("[Doors] PlankDoor_1 opened"), 0) << "no late opening of the gone door";
}

// The plank door with an item window: a copy of the shipped door that wakes
// with a trigger, as a door demanding items is built.
TEST(DoorUse, ADoorWithATriggerWaitsForItsItems) {
    DoorScene forest("Level02");
    ASSERT_TRUE(forest.Started());
    platform::GameObject& original = forest.Door(kPlank).GetGameObject();
    original.SetActive(false);
    platform::GameObject& copy = platform::Instantiate(original);
    original.SetActive(true);
    // Added while the copy is inactive, because the door has to find its trigger when it wakes.
    auto& trigger = copy.AddComponent<game::general::Trigger>();
    copy.SetActive(true);
    forest.Engine().StepFrames(2);
    // Taken from the copy itself: the copy shares its unique name with the original, so a lookup
    // by that name could return either.
    auto* door = copy.GetComponent<DoorObject>();
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(door->HasTrigger());

    auto* player = game::PlayerMainCharacterController::Instance();
    ASSERT_NE(player, nullptr);
    // Raised beforehand, so that finding it lowered afterwards proves the use did it.
    player->SetInteractionFlag(true);
    door->Interact();
    EXPECT_TRUE(trigger.IsActive()) << "the item window's trigger is in use";
    game::InventoryManager* inventory = game::InventoryManager::Current();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->pendingInteractable.Get(), door);
    EXPECT_FALSE(player->InteractionFlag());
    EXPECT_EQ(forest.uses.used.size(), 1u);
    EXPECT_EQ(door->InteractCount(), 1);
    // Twice the wait of a plain door, which shows that a door with a trigger starts no timed
    // opening.
    forest.StepSeconds(2);
    EXPECT_FALSE(door->IsOpen()) << "nothing opens it but the window";

    // Completed through the inventory's pending reference, not the door pointer, so the link that
    // Interact left is tested too. The door opens at once, without a wait.
    inventory->pendingInteractable->CompleteRequirements();
    EXPECT_TRUE(door->IsOpen());
    EXPECT_EQ(LooksOf(*door), kOpen);
}

} // namespace
} // namespace doorstest
