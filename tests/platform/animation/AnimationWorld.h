/*
 * Gives animation tests a world in which events fired by clips can be read back as text. The
 * fixture opens the engine on the animation data and registers the message names with the methods
 * that take them. MakeZombie then builds an object whose animator plays the zombie controller and
 * whose receiver writes to the fixture's shared list. Tests step the world and compare that list
 * or the current state.
 */
#pragma once
// A headless engine over the animation test pack (tests/data/animation), and
// receivers of animation events.

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/engine/ComponentRegistry.h"
#include "tests/platform/engine/TestWorld.h"
#include "tests/SourcePaths.h"

namespace platform::testing {

// Writes "<label>:<message>[(arg)]" for every message it receives.
class EventReceiver : public Behaviour {
    HF_TYPE_BODY(EventReceiver)
public:
    std::vector<std::string>* out = nullptr;
    std::string label;

    // Without a list the message is dropped. Only an int argument is written out: label "Zombie",
    // message "Hit" and 3 give "Zombie:Hit(3)", while any other argument gives plain "Zombie:Hit".
    void Receive(const std::string& message, const MessageArg& arg) {
        if (!out) return;
        std::string text = label + ":" + message;
        if (auto* i = std::get_if<int>(&arg)) text += "(" + std::to_string(*i) + ")";
        out->push_back(text);
    }
    void Hit(const MessageArg& arg) { Receive("Hit", arg); }
    void Step(const MessageArg& arg) { Receive("Step", arg); }
    void EndHide(const MessageArg& arg) { Receive("EndHide", arg); }
};
HF_TYPE(EventReceiver, "Tests.Animation.EventReceiver", HF_BASES(Behaviour))

// Another type with a "Hit" of its own, and no "Step".
class Armour : public Behaviour {
    HF_TYPE_BODY(Armour)
public:
    int hits = 0;
    void Hit() { ++hits; }
};
HF_TYPE(Armour, "Tests.Animation.Armour", HF_BASES(Behaviour))

class AnimationWorld : public TestWorld {
protected:
    AnimationWorld() : TestWorld(std::string(HF_TEST_DATA_DIR) + "/animation") {
        ComponentRegistry::RegisterMessage<EventReceiver>("Hit", &EventReceiver::Hit);
        ComponentRegistry::RegisterMessage<EventReceiver>("Step", &EventReceiver::Step);
        ComponentRegistry::RegisterMessage<EventReceiver>("EndHide", &EventReceiver::EndHide);
        // The same message name is registered for a second type, here with a method that takes no
        // argument.
        ComponentRegistry::RegisterMessage<Armour>("Hit", &Armour::Hit);
    }

    AnimatorController& Zombie() {
        auto* controller = Resources::Load<AnimatorController>("Animators/Zombie");
        EXPECT_NE(controller, nullptr);
        return *controller;
    }

    // An object with an animator on the zombie controller and an event receiver.
    Animator& MakeZombie(const std::string& name = "Zombie") {
        GameObject& go = GameObject::Create(name);
        auto& receiver = go.AddComponent<EventReceiver>();
        // The receiver keeps a plain pointer to the fixture's list, so it must not write after the
        // fixture is gone.
        receiver.out = &events;
        receiver.label = name;
        auto& animator = go.AddComponent<Animator>();
        animator.SetController(&Zombie());
        return animator;
    }

    // Looks at layer 0 only.
    static bool In(const Animator& animator, const char* state) {
        return animator.GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // Shared by every zombie made here, in order of arrival; the label at the front tells the
    // senders apart.
    std::vector<std::string> events;
};

}  // namespace platform::testing
