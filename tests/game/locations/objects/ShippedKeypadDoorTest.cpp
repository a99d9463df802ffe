// The first bunker as shipped: its storeroom door asks for its code in a keypad
// window; the right code opens the door and the window goes, and the window's
// close button sends the window away with the door still shut.
#include <gtest/gtest.h>

#include <string>

#include "game/core/manager/GameManager.h"
#include "game/locations/objects/CodeLock.h"
#include "game/locations/objects/LockedDoorObject.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Boots the game on a temporary data folder, loads the bunker and works the storeroom door's
// keypad by invoking its buttons' onClick directly. SetUp leaves door and leaf pointing at scene
// objects, and each test starts by calling Interact on the door, which puts up the window. Windows
// are watched through WeakRefs because the tests wait for them to be destroyed. TearDown turns
// every error logged during the run into a failure.
class ShippedKeypadDoor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.StartUp(true));
        platform::SceneManager::LoadScene("bunker_01");
        // The scene counts as ready once it is active, its settings exist and the save manager, if
        // there is one, has loaded. Looking up the door earlier could miss it.
        ASSERT_TRUE(game.Engine().RunUntil(
            [] {
                auto* saves = game::LocationSaveManager::Instance();
                return platform::SceneManager::GetActiveScene().name == "bunker_01" &&
                       game::LocationSettings::Instance() && (!saves || saves->IsLoaded());
            },
            300));
        game.Engine().StepFrames(3);
        platform::GameObject* doorObject = platform::GameObject::Find("StoreDoor");
        ASSERT_NE(doorObject, nullptr);
        door = doorObject->GetComponent<game::LockedDoorObject>();
        ASSERT_NE(door, nullptr);
        leaf = platform::GameObject::Find("StoreDoor/Leaf");
        ASSERT_NE(leaf, nullptr);
    }
    void TearDown() override {
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    }

    // Members are built in this order and destroyed in reverse: the sink already listens while the
    // game boots, and the folder outlives the game that was given its path.
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture{log, true};
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
    game::LockedDoorObject* door = nullptr;
    platform::GameObject* leaf = nullptr;
};

TEST_F(ShippedKeypadDoor, TheStoreroomCodeOpensTheDoorAndTheWindowGoes) {
    door->Interact();
    platform::WeakRef<platform::GameObject> window(door->Window());
    game::CodeLock* keypad = door->Keypad();
    ASSERT_NE(keypad, nullptr);
    game.Engine().StepFrames(1);
    EXPECT_EQ(keypad->Message(), "Enter the code:");
    // 3 1 4 1 # Accept, as the keys are laid out.
    for (std::size_t key : {3u, 1u, 4u, 1u, 12u}) keypad->keys[key - 1].Get()->onClick.Invoke();
    // The key list starts at index 0, so the loop's 3, 1, 4, 1, 12 press keys[2], keys[0],
    // keys[3], keys[0] and keys[11], which adds the "#".
    EXPECT_EQ(keypad->Entry(), "3141#");
    // Accept is at index 13. No frame is stepped before the next two checks, so the click itself
    // must unlock the keypad and hide the leaf.
    keypad->keys[13].Get()->onClick.Invoke();
    EXPECT_TRUE(keypad->Unlocked);
    EXPECT_FALSE(leaf->ActiveSelf()) << "the door's leaf is out of the way";
    game.Engine().StepFrames(30);
    EXPECT_EQ(window.Get(), nullptr) << "the keypad window is removed";
}

TEST_F(ShippedKeypadDoor, TheCloseButtonSendsTheWindowAwayWithTheDoorShut) {
    const bool leafShown = leaf->ActiveSelf();
    door->Interact();
    platform::WeakRef<platform::GameObject> window(door->Window());
    platform::WeakRef<game::CodeLock> lock(door->Keypad());
    ASSERT_NE(lock.Get(), nullptr);
    game.Engine().StepFrames(1);
    // Two digits are left typed in, so the empty entry checked in the second window shows that
    // nothing was carried over.
    for (std::size_t key : {3u, 1u}) lock.Get()->keys[key - 1].Get()->onClick.Invoke();
    platform::Button* close = lock.Get()->closeButton.Get();
    ASSERT_NE(close, nullptr) << "the shipped keypad has a close button";
    close->onClick.Invoke();
    game.Engine().StepFrames(2);
    ASSERT_NE(window.Get(), nullptr) << "the window stays a quarter second, hidden";
    EXPECT_FALSE(window.Get()->ActiveSelf());
    EXPECT_FALSE(lock.Get()->Unlocked);
    EXPECT_EQ(leaf->ActiveSelf(), leafShown) << "closing the keypad changes nothing at the door";

    // The next use opens a fresh window with an empty entry.
    door->Interact();
    platform::WeakRef<platform::GameObject> second(door->Window());
    ASSERT_NE(second.Get(), nullptr);
    EXPECT_NE(second.Get(), window.Get());
    game.Engine().StepFrames(1);
    EXPECT_EQ(door->Keypad()->Entry(), "");
    game.Engine().StepFrames(30);
    EXPECT_EQ(window.Get(), nullptr) << "the closed window is removed";
}

} // namespace
