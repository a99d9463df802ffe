#pragma once
// The first bunker as shipped, booted to its terminal: the popup's controller,
// its door, a clock the test moves, and the outcomes the game heard on the bus.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/crafting/GameEventRecords.h"
#include "game/locations/doors/DoorPCLock.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/locations/terminal/PCLockController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/BootedGame.h"
#include "tests/game/locations/EnterLocation.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace terminaltest {

// What the bus carried, in order: "accepted", "rejected", "locked out".
class Heard : public platform::Object {
    HF_TYPE_BODY(Heard)
public:
    std::vector<std::string> outcomes;
    void Listen(framework::EventManager& bus) {
        bus.Subscribe<game::TerminalCodeAcceptedEvent>(this, &Heard::OnAccepted);
        bus.Subscribe<game::TerminalCodeRejectedEvent>(this, &Heard::OnRejected);
        bus.Subscribe<game::TerminalLockedOutEvent>(this, &Heard::OnLockedOut);
    }

private:
    void OnAccepted(const game::TerminalCodeAcceptedEvent&) { outcomes.push_back("accepted"); }
    void OnRejected(const game::TerminalCodeRejectedEvent&) { outcomes.push_back("rejected"); }
    void OnLockedOut(const game::TerminalLockedOutEvent&) { outcomes.push_back("locked out"); }
};
HF_TYPE(Heard, "Tests.Game.Terminal.Heard", HF_BASES(platform::Object))

class ShippedTerminal : public ::testing::Test {
protected:
    static constexpr std::int32_t kStart = 1'800'000'000;

    void SetUp() override {
        previousClock_ = game::PCLockController::SetClock([this] { return now; });
        // The bunker loads once the run has reached its first scene.
        ASSERT_TRUE(gametest::ReachHome(game));
        BeforeScene();
        ASSERT_TRUE(gametest::EnterLocation(game, "bunker_01"));
        platform::GameObject* doorObject = platform::GameObject::Find("TerminalDoor");
        ASSERT_NE(doorObject, nullptr);
        door = doorObject->GetComponent<game::DoorPCLock>();
        ASSERT_NE(door, nullptr);
        popup = door->terminal.Get();
        ASSERT_NE(popup, nullptr);
        terminal = popup->GetComponent<game::PCLockController>();
        ASSERT_NE(terminal, nullptr);
        heard = std::make_unique<Heard>();
        framework::EventManager* bus = game::InteractableObject::Bus();
        ASSERT_NE(bus, nullptr);
        heard->Listen(*bus);
    }
    void TearDown() override {
        game::PCLockController::SetClock(previousClock_);
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    }
    // Runs before the bunker loads, with the preferences bound.
    virtual void BeforeScene() {}

    // Opens the popup as a use of its door does, and lets the texts type out.
    void Open() {
        door->Interact();
        Settle();
    }
    void Settle() { game.Engine().StepFrames(40, 0.05f); }
    // Until every text that started typing has typed out (each waits up to a second first).
    void Typed() {
        game.Engine().StepFrames(25, 0.05f);
        for (int i = 0; i < 600 && terminal->IsTyping(); ++i) game.Engine().StepFrames(1, 0.05f);
    }
    void Click(const char* name) {
        platform::GameObject* object = platform::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* button = object->GetComponent<platform::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->onClick.Invoke();
    }
    // From the start window to the words.
    void LogIn() {
        Open();
        Click("TerminalStartButton");
        Settle();
    }
    std::string Label() const { return terminal->attemptsLabel.Get()->GetText(); }
    // A shown word that is not the password.
    platform::GameObject& WrongWord(std::size_t nth = 0) {
        for (const auto& word : terminal->ShownWords())
            if (word.Get() && word.Get() != terminal->PasswordSlot() && nth-- == 0) return *word.Get();
        ADD_FAILURE() << "no wrong word";
        return *terminal->PasswordSlot();
    }
    void Close() { Click("TerminalCloseButton"); }

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture{log, true};
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
    std::optional<std::int32_t> now = kStart;
    game::DoorPCLock* door = nullptr;
    platform::GameObject* popup = nullptr;
    game::PCLockController* terminal = nullptr;
    std::unique_ptr<Heard> heard;

private:
    game::PCLockController::Clock previousClock_;
};

} // namespace terminaltest
