// The first bunker as shipped: its storeroom door asks for its code in a keypad
// window; the right code opens the door and the window goes.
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

TEST(ShippedKeypadDoor, TheStoreroomCodeOpensTheDoorAndTheWindowGoes) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    platform::SceneManager::LoadScene("bunker_01");
    ASSERT_TRUE(game.Engine().RunUntil(
        [] {
            auto* saves = game::LocationSaveManager::Instance();
            return platform::SceneManager::GetActiveScene().name == "bunker_01" && game::LocationSettings::Instance() &&
                   (!saves || saves->IsLoaded());
        },
        300));
    game.Engine().StepFrames(3);

    platform::GameObject* doorObject = platform::GameObject::Find("StoreDoor");
    ASSERT_NE(doorObject, nullptr);
    auto* door = doorObject->GetComponent<game::LockedDoorObject>();
    ASSERT_NE(door, nullptr);
    platform::GameObject* leaf = platform::GameObject::Find("StoreDoor/Leaf");
    ASSERT_NE(leaf, nullptr);

    door->Interact();
    platform::WeakRef<platform::GameObject> window(door->Window());
    game::CodeLock* keypad = door->Keypad();
    ASSERT_NE(keypad, nullptr);
    game.Engine().StepFrames(1);
    EXPECT_EQ(keypad->Message(), "Enter the code:");
    // 3 1 4 1 # Accept, as the keys are laid out.
    for (std::size_t key : {3u, 1u, 4u, 1u, 12u}) keypad->keys[key - 1].Get()->onClick.Invoke();
    EXPECT_EQ(keypad->Entry(), "3141#");
    keypad->keys[13].Get()->onClick.Invoke();
    EXPECT_TRUE(keypad->Unlocked);
    EXPECT_FALSE(leaf->ActiveSelf()) << "the door's leaf is out of the way";
    game.Engine().StepFrames(30);
    EXPECT_EQ(window.Get(), nullptr) << "the keypad window is removed";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
