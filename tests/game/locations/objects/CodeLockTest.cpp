// The door keypad: what the entry becomes key by key, what Accept shows, and a
// keypad that has opened takes no more keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/locations/objects/CodeLock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/GameWorld.h"

namespace {

// A keypad with its display, placeholder, fourteen labelled keys and one object
// of each success list.
class CodeLockTest : public gametest::PrefsWorld {
protected:
    // Builds a complete keypad for the given code and returns it started. Each call overwrites
    // shown and hidden, so a test that builds several keypads has to destroy the lights of one
    // before asking for the next.
    game::CodeLock& Keypad(const std::string& code) {
        auto& root = platform::GameObject::Create("Keypad");
        // The root stays inactive while the code, display, keys and success lists are filled in.
        // Activating it at the end, followed by one step, lets the lock start with everything in
        // place.
        root.SetActive(false);
        auto& lock = root.AddComponent<game::CodeLock>();
        lock.code = code;
        auto& field = platform::GameObject::Create("Display").AddComponent<platform::InputField>();
        field.GetTransform().SetParent(&root.GetTransform());
        auto& placeholder = platform::GameObject::Create("Placeholder").AddComponent<platform::Text>();
        field.placeholder = &placeholder;
        lock.display = &field;
        // The order of creation is the order of the keys, and the lock gives each key its meaning
        // by that position. The label texts are left unset here because the lock writes them
        // itself.
        for (int i = 0; i < 14; ++i) {
            auto& key = platform::GameObject::Create("Key" + std::to_string(i)).AddComponent<platform::Button>();
            key.GetTransform().SetParent(&root.GetTransform());
            auto& label = platform::GameObject::Create("Label").AddComponent<platform::Text>();
            label.GetTransform().SetParent(&key.GetTransform());
            lock.keys.emplace_back(&key);
        }
        // The two lights start in opposite states, one off and one on, so a successful code has to
        // change both of them.
        shown = &platform::GameObject::Create("OpenLight");
        shown->SetActive(false);
        hidden = &platform::GameObject::Create("ClosedLight");
        lock.showOnSuccess.emplace_back(shown);
        lock.hideOnSuccess.emplace_back(hidden);
        root.SetActive(true);
        Step();
        return lock;
    }
    // Clicks the keys at these positions, as the player does.
    static void Click(game::CodeLock& lock, const std::vector<std::size_t>& positions) {
        // Positions count from 1, so 14 reaches keys[13], the Accept key. A position of 0 is not
        // allowed, as the subtraction would wrap round to a huge index.
        for (std::size_t position : positions) lock.keys[position - 1].Get()->onClick.Invoke();
    }
    platform::GameObject* shown = nullptr;
    platform::GameObject* hidden = nullptr;
};

TEST_F(CodeLockTest, KeysAreLabelledInTheirOrder) {
    auto& lock = Keypad("12");
    const std::vector<std::string> labels = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "_", "#", "Back", "Accept"};
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(lock.keys[i].Get()->GetGameObject().GetComponentInChildren<platform::Text>()->GetText(), labels[i]);
    EXPECT_FALSE(lock.display.Get()->Interactable()) << "the player types only through the keys";
    // The limit follows the length of the code, here two characters for "12", and is not a fixed
    // number.
    EXPECT_EQ(lock.display.Get()->characterLimit, 2);
    EXPECT_EQ(lock.Message(), "Enter the code:");
}

TEST_F(CodeLockTest, TheEntryAndTheAnswerByTheKeysPressed) {
    // The constants are the 1-based positions that Click expects. The digits 1 to 9 sit at their
    // own number, but 0 comes after 9 and is therefore at position 10.
    enum : std::size_t { k1 = 1, k2 = 2, k9 = 9, k0 = 10, kUnder = 11, kHash = 12, kBack = 13, kAccept = 14 };
    struct Case {
        const char* name;
        std::string code;
        std::vector<std::size_t> keys;
        std::string entry;
        bool unlocked;
        std::string message;
    };
    // Accept empties the entry whether the answer is right or wrong, which is why each row that
    // ends after an Accept expects "". In the overlong row the keys 1, 2, 9 leave "12" because the
    // 9 is dropped, so Accept still matches. In the retry row 2, 2 gives ERROR and a cleared
    // entry, and the following 1, 2 then counts as a new attempt.
    const std::vector<Case> cases = {
        {"typing", "907718", {k9, k0}, "90", false, "Enter the code:"},
        {"overlong entry stops at the code's length", "12", {k1, k2, k9, k9}, "12", false, "Enter the code:"},
        {"overlong entry then accepted", "12", {k1, k2, k9, kAccept}, "", true, "PASSWORD ACCEPTED"},
        {"underscore and hash are part of a code", "1_#", {k1, kUnder, kHash, kAccept}, "", true, "PASSWORD ACCEPTED"},
        {"a partial entry is an error", "907718", {k9, k0, kAccept}, "", false, "ERROR"},
        {"a wrong entry is an error", "12", {k2, k1, kAccept}, "", false, "ERROR"},
        {"back clears the whole entry", "907718", {k9, k0, k9, kBack}, "", false, "Enter the code:"},
        {"another try after an error", "12", {k2, k2, kAccept, k1, k2, kAccept}, "", true, "PASSWORD ACCEPTED"},
        {"keys after success do nothing", "12", {k1, k2, kAccept, k9, k1, kBack}, "", true, "PASSWORD ACCEPTED"},
        {"the empty code opens at once", "", {k1, kAccept}, "", true, "PASSWORD ACCEPTED"},
    };
    for (const Case& c : cases) {
        auto& lock = Keypad(c.code);
        Click(lock, c.keys);
        EXPECT_EQ(lock.Entry(), c.entry) << c.name;
        EXPECT_EQ(lock.display.Get()->GetText(), c.entry) << c.name;
        EXPECT_EQ(lock.Unlocked, c.unlocked) << c.name;
        EXPECT_EQ(lock.Message(), c.message) << c.name;
        // The display has two texts: its own shows the entry, while its placeholder carries the
        // prompt or the answer. Both must agree with what the lock reports about itself.
        auto* placeholder = dynamic_cast<platform::Text*>(lock.display.Get()->placeholder.Get());
        EXPECT_EQ(placeholder->GetText(), c.message) << c.name;
        EXPECT_EQ(shown->ActiveSelf(), c.unlocked) << c.name;
        EXPECT_EQ(hidden->ActiveSelf(), !c.unlocked) << c.name;
        // A wrong code leaves the keys usable so that the player can try again; only success
        // switches them off, and then all of them.
        for (const auto& key : lock.keys) EXPECT_EQ(key.Get()->Interactable(), !c.unlocked) << c.name;
        platform::Destroy(lock.GetGameObject());
        // The lights are not children of the keypad, so destroying the lock's object does not take
        // them along. The step afterwards lets the removal happen before the next row builds its
        // own set.
        platform::Destroy(*shown);
        platform::Destroy(*hidden);
        Step();
    }
}

TEST_F(CodeLockTest, TheMessageColoursFollowTheAnswer) {
    auto& lock = Keypad("1");
    // Looks the colour up at each call, so every comparison sees the state after the latest
    // clicks.
    const auto colour = [&] { return dynamic_cast<platform::Text*>(lock.display.Get()->placeholder.Get())->GetColor(); };
    EXPECT_EQ(colour(), lock.promptColor);
    // Key 2 followed by Accept is wrong for the code "1". The same keypad then takes 1 and Accept,
    // so the accepted colour has to replace the error colour and not just the prompt's.
    Click(lock, {2, 14});
    EXPECT_EQ(colour(), lock.errorColor);
    Click(lock, {1, 14});
    EXPECT_EQ(colour(), lock.acceptedColor);
}

} // namespace
