// The keypad door: each use opens a keypad window with the door's pass; the
// window goes a quarter second after the keypad is solved or the player closed
// it, and a template without a keypad is named in the log.
#include <gtest/gtest.h>

#include "game/locations/objects/CodeLock.h"
#include "game/locations/objects/LockedDoorObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/game/locations/LocationWorld.h"

namespace locationstest {
namespace {

class LockedDoorTest : public LocationWorld {
protected:
    // An inactive keypad window in the scene, as shipped scenes keep it.
    platform::GameObject& Template(bool withKeypad) {
        auto& window = platform::GameObject::Create("KeypadWindow");
        window.SetActive(false);
        // The keypad's code is left unset, so the "42#" found on the opened window must have come
        // from the door.
        if (withKeypad) window.AddComponent<game::CodeLock>();
        return window;
    }
    game::LockedDoorObject& Door(platform::GameObject& keypadWindow) {
        // The door is given the address of the template and copies from it at each use, so the
        // template has to exist for as long as the door can be used.
        return Spawn<game::LockedDoorObject>("StoreDoor", {}, [&](game::LockedDoorObject& door) {
            door.pass = "42#";
            door.keypadWindowTemplate = &keypadWindow;
        });
    }
};

TEST_F(LockedDoorTest, TheWindowGoesOnceSolvedOrClosed) {
    struct Case {
        const char* name;
        bool solve;
    };
    for (const Case& c : {Case{"solved", true}, Case{"closed early", false}}) {
        auto& keypadWindow = Template(true);
        auto& door = Door(keypadWindow);
        door.Interact();
        // A weak reference reads as null once its object is destroyed, which lets the test watch
        // the window disappear; a raw pointer would dangle instead.
        platform::WeakRef<platform::GameObject> window(door.Window());
        ASSERT_NE(window.Get(), nullptr) << c.name;
        EXPECT_NE(window.Get(), &keypadWindow) << c.name << ": a copy, not the template";
        EXPECT_TRUE(window.Get()->ActiveSelf()) << c.name;
        game::CodeLock* keypad = door.Keypad();
        ASSERT_NE(keypad, nullptr) << c.name;
        EXPECT_EQ(keypad->code, "42#") << c.name;
        EXPECT_EQ(door.InteractCount(), 1) << c.name;
        // One step with nothing entered shows that the window does not close by itself while the
        // keypad is still locked.
        Step();
        EXPECT_TRUE(window.Get()->ActiveSelf()) << c.name << ": waiting for the code";
        if (c.solve) {
            // Press takes key positions counted from 1: 4 and 2 are the digits, 12 is the hash and
            // 14 is Accept, which together enter "42#".
            for (std::size_t key : {4u, 2u, 12u, 14u}) keypad->Press(key);
            EXPECT_TRUE(keypad->Unlocked) << c.name;
        } else {
            // Closing is played by switching the window off while the code is still unsolved, so
            // the door has to notice the inactive window and not only a solved keypad.
            window.Get()->SetActive(false);
        }
        // After one step both rows are in the same state, with the window hidden but not yet
        // destroyed. The 0.4 seconds that follow exceed the quarter second, so the window must
        // then be gone.
        Step();
        ASSERT_NE(window.Get(), nullptr) << c.name << ": kept a quarter second";
        EXPECT_FALSE(window.Get()->ActiveSelf()) << c.name;
        StepSeconds(0.4f);
        EXPECT_EQ(window.Get(), nullptr) << c.name;
        EXPECT_TRUE(keypadWindow.GetComponent<game::CodeLock>() != nullptr) << c.name << ": the template stays";
        platform::Destroy(door.GetGameObject());
        platform::Destroy(keypadWindow);
        Step();
    }
}

// The door drops its window at once, so Window() is already null right after the use, while the
// copied object itself is counted only after a step has let it be removed.
TEST_F(LockedDoorTest, ATemplateWithoutAKeypadIsNamedAndRemoved) {
    ExpectError("has no CodeLock");
    auto& door = Door(Template(false));
    door.Interact();
    EXPECT_EQ(door.Window(), nullptr);
    Step();
    int windows = 0;
    // The argument true includes inactive objects, which is needed because the template is
    // inactive and would otherwise not be counted. The search by part of the name also catches a
    // copy whose name has something added.
    for (platform::Transform* transform : platform::FindObjectsOfType<platform::Transform>(true))
        if (transform->GetGameObject().Name().find("KeypadWindow") != std::string::npos) ++windows;
    EXPECT_EQ(windows, 1) << "only the template is left";
}

} // namespace
} // namespace locationstest
