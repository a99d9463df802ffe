/*
 * Builds the shared scene and the helpers that the trigger tests derive from. The constructor
 * creates the PlayerManager before the Player, so the player finds a manager and can become
 * current. The helpers assemble objects while inactive and activate them last, so components see
 * their settings when they wake. The destructor resets static trigger and input state, which would
 * otherwise leak into the next test.
 */
#pragma once
// A headless scene for the trigger tests: the player and trigger managers, one
// player, windows, and triggers that note their use handlers' calls.

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/general/ITriggerUseHandler.h"
#include "ui/general/InputManager.h"
#include "ui/general/Player.h"
#include "ui/general/PlayerManager.h"
#include "ui/general/PlayerTriggerHandler.h"
#include "ui/general/Trigger.h"
#include "ui/general/TriggerManager.h"
#include "ui/windows/UIWindow.h"

namespace triggertest {

using namespace game::general;
using game::windows::UIWindow;

// Notes "used" and "unused" as the trigger tells its object's handlers.
class UseNotes : public platform::Behaviour, public ITriggerUseHandler {
    HF_TYPE_BODY(UseNotes)
public:
    std::vector<std::string> calls;
    // The comma expression notes the call first and then yields false as the result.
    bool OnTriggerUsed(platform::GameObject*) override { return calls.push_back("used"), false; }
    bool OnTriggerUnUsed(platform::GameObject*) override { return calls.push_back("unused"), false; }
};
HF_TYPE(UseNotes, "Tests.Ui.Triggers.UseNotes", HF_BASES(platform::Behaviour))

class TriggerWorld : public platform::testing::TestWorld {
protected:
    TriggerWorld() {
        // The current trigger is static, so one left by an earlier test is dropped before the new
        // scene is built.
        TriggerManager::SetCurrentTrigger(nullptr);
        players = &platform::GameObject::Create("Players").AddComponent<PlayerManager>();
        hero = &platform::GameObject::Create("Hero").AddComponent<Player>();
    }
    ~TriggerWorld() override {
        TriggerManager::SetCurrentTrigger(nullptr);
        InputManager::ClearPlayerInputLimits();
        InputManager::ClearUiInputLimits();
    }

    UIWindow& MakeWindow(const std::string& name) {
        platform::GameObject& go = platform::GameObject::Create(name);
        // Gives the window a child object, attached without keeping its world position.
        platform::GameObject::Create(name + "Content").GetTransform().SetParent(&go.GetTransform(), false);
        go.SetActive(false);
        UIWindow& window = go.AddComponent<UIWindow>();
        window.windowName = name;
        go.SetActive(true);
        return window;
    }

    // A trigger in range of the player, with a window when given and a use-notes handler.
    Trigger& MakeTrigger(const std::string& name, UIWindow* window = nullptr, platform::GameObject* parent = nullptr) {
        platform::GameObject& go = platform::GameObject::Create(name);
        if (parent) go.GetTransform().SetParent(&parent->GetTransform(), false);
        go.SetActive(false);
        Trigger& trigger = go.AddComponent<Trigger>();
        // May be null, which makes a trigger without a window. It is set before activation so that
        // the trigger wakes with it.
        trigger.windowField.window = window;
        go.AddComponent<UseNotes>();
        go.SetActive(true);
        // No physics brings the player near, so the range flag is set by hand. Tests that need a
        // trigger out of range clear it again.
        trigger.SetInRange(true);
        return trigger;
    }

    // Returns the live list, not a copy, so it grows with later calls. The trigger must have come
    // from MakeTrigger, as the UseNotes component is dereferenced without a check.
    static std::vector<std::string>& Calls(TriggerBase& trigger) {
        return trigger.GetGameObject().GetComponent<UseNotes>()->calls;
    }

    PlayerManager* players = nullptr;
    Player* hero = nullptr;
};

}  // namespace triggertest
