#include "ui/general/InputManager.h"

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/TestWorld.h"

namespace game::general {
namespace {

// Records the events of the interface-input stack.
class EventLog : public platform::Object {
public:
    void OnChanged(bool limited) { events += limited ? 'T' : 'F'; }
    std::string events;
};

class InputManagerTest : public platform::testing::TestWorld {
protected:
    InputManagerTest() {
        InputManager::ClearUiInputLimits();
        InputManager::ClearPlayerInputLimits();
        InputManager::AddUiInputLimitChanged({&ui, &EventLog::OnChanged});
        InputManager::AddPlayerInputLimitChanged({&player, &EventLog::OnChanged});
        a.GetTransform().SetParent(&root.GetTransform());
        aChild.GetTransform().SetParent(&a.GetTransform());
        b.GetTransform().SetParent(&root.GetTransform());
    }
    ~InputManagerTest() override {
        InputManager::RemoveUiInputLimitChanged({&ui, &EventLog::OnChanged});
        InputManager::RemovePlayerInputLimitChanged({&player, &EventLog::OnChanged});
        InputManager::ClearUiInputLimits();
        InputManager::ClearPlayerInputLimits();
    }

    platform::GameObject* Named(char name) {
        switch (name) {
            case 'A': return &a;
            case 'B': return &b;
            case 'C': return &aChild;
            default: return nullptr;
        }
    }

    EventLog ui, player;
    platform::GameObject& root = platform::GameObject::Create("Root");
    platform::GameObject& a = platform::GameObject::Create("A");
    platform::GameObject& aChild = platform::GameObject::Create("AChild");
    platform::GameObject& b = platform::GameObject::Create("B");
};

// A script of pushes (+X) and removals (-X) and the events it raises.
struct StackCase {
    std::vector<std::string> steps;
    std::string events;
};

TEST_F(InputManagerTest, StackEventsFollowTheTop) {
    const std::vector<StackCase> cases = {
        {{"+A", "+B", "-B", "-A"}, "TT" "" "F"},  // removing the top raises nothing
        {{"+A", "+B", "-A"}, "TTT"},              // a lower entry removed: the top stays
        {{"+A", "-B"}, "TT"},                     // an absent object on a non-empty stack
        {{"-A"}, "F"},                            // on an empty stack
        {{"+A", "+A", "-A", "-A"}, "TTTF"},       // pushed twice needs two removals
    };
    for (const auto& c : cases) {
        InputManager::ClearUiInputLimits();
        ui.events.clear();
        for (const auto& step : c.steps) {
            if (step[0] == '+') InputManager::LimitUiInputTo(Named(step[1]));
            else InputManager::RemoveUiInputLimit(Named(step[1]));
        }
        EXPECT_EQ(ui.events, c.events) << ::testing::PrintToString(c.steps);
    }
}

TEST_F(InputManagerTest, OnlyTheTopAndItsDescendantsAreAllowed) {
    EXPECT_TRUE(InputManager::IsUiInputAllowedFor(&b)) << "an empty stack allows every active object";
    InputManager::LimitUiInputTo(&a);
    InputManager::LimitUiInputTo(&b);
    EXPECT_FALSE(InputManager::IsUiInputAllowedFor(&aChild));
    EXPECT_TRUE(InputManager::IsUiInputAllowedFor(&b));
    InputManager::RemoveUiInputLimit(&b);
    EXPECT_TRUE(InputManager::IsUiInputAllowedFor(&aChild));
    EXPECT_FALSE(InputManager::IsUiInputAllowedFor(&b));
    EXPECT_FALSE(InputManager::IsUiInputAllowedFor(nullptr));

    EXPECT_TRUE(InputManager::IsInputAllowedFor(&a, &a));
    a.SetActive(false);
    EXPECT_FALSE(InputManager::IsInputAllowedFor(&a, &a));
    EXPECT_FALSE(InputManager::IsInputAllowedFor(&a, nullptr)) << "an inactive object is refused";
}

TEST_F(InputManagerTest, ADestroyedLimitNeverKeepsThePlayersControlsOff) {
    platform::GameObject& window = platform::GameObject::Create("Window");
    InputManager::LimitPlayerInputTo(&window);
    InputManager::LimitPlayerInputTo(&a);
    platform::DestroyImmediate(window);
    Step();
    player.events.clear();

    InputManager::RemovePlayerInputLimit(&a);
    EXPECT_EQ(player.events, "F") << "the dead entry is pruned, so the stack is empty";
    EXPECT_EQ(InputManager::TopPlayerInputLimit(), nullptr);
}

TEST_F(InputManagerTest, ADestroyedTopIsPrunedOnQueryAndTheLowerLimitHoldsAgain) {
    platform::GameObject& popup = platform::GameObject::Create("Popup");
    InputManager::LimitUiInputTo(&a);
    InputManager::LimitUiInputTo(&popup);
    platform::DestroyImmediate(popup);
    ui.events.clear();

    EXPECT_FALSE(InputManager::IsUiInputAllowedFor(&b)) << "A limits again; a dead top lifts nothing";
    EXPECT_EQ(InputManager::TopUiInputLimit(), &a);
    EXPECT_EQ(ui.events, "T");

    platform::DestroyImmediate(a);
    EXPECT_EQ(InputManager::TopUiInputLimit(), nullptr);
    EXPECT_EQ(ui.events, "TF") << "pruning the last entry tells that input is free";
}

}  // namespace
}  // namespace game::general
