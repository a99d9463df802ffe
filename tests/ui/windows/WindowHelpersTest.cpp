#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/windows/AnimatorHelper.h"
#include "ui/windows/DraggableWindow.h"
#include "ui/windows/UIWindowUtility.h"

namespace game::windows {
namespace {

class KeyToggle : public platform::Behaviour, public IUIWindowInputHandler {
    HF_TYPE_BODY(KeyToggle)
};
HF_TYPE(KeyToggle, "Tests.Game.Ui.KeyToggle", HF_BASES(platform::Behaviour, IUIWindowInputHandler))

TEST(AnimatorHelperText, StateNumbersAndRejectedParts) {
    struct Case {
        const char* text;
        const char* state;
        std::vector<float> numbers;
        bool bad;
    };
    const Case cases[] = {
        {"Open", "Open", {}, false},
        {"Open(0.5)", "Open", {0.5f}, false},
        {"Open(0.5,2)", "Open", {0.5f, 2}, false},
        {"Open(0.5, 2)", "Open", {0.5f}, false},  // the list ends at the space: speed 1
        {"Open(0,5)", "Open", {0, 5}, false},      // no delay, speed 5
        {"Open(0.3f)", "Open", {0.3f}, false},     // the list ends at the letter
        {"Open(1.2.3)", "Open", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AnimatorHelper::Parsed parsed = AnimatorHelper::Parse(c.text);
        EXPECT_EQ(parsed.state, c.state);
        EXPECT_EQ(parsed.numbers, c.numbers);
        EXPECT_EQ(parsed.bad, c.bad);
    }
}

class WindowHelpersTest : public platform::testing::TestWorld {
protected:
    UIWindow& Window(const std::string& object, const std::string& name, bool withHandler = false) {
        platform::GameObject& go = platform::GameObject::Create(object);
        UIWindow& window = go.AddComponent<UIWindow>();
        window.windowName = name;
        if (withHandler) go.AddComponent<KeyToggle>();
        return window;
    }
};

TEST_F(WindowHelpersTest, FindByNameAndAllWindows) {
    UIWindow& first = Window("A", "bag", true);
    Window("B", "bag");
    UIWindow& other = Window("C", "map", true);
    EXPECT_EQ(UIWindowUtility::FindByName("bag"), &first) << "the first the engine lists";
    EXPECT_EQ(UIWindowUtility::FindByName("none"), nullptr);
    EXPECT_EQ(UIWindowUtility::AllWindows(), (std::vector<UIWindow*>{&first, &other}));
}

TEST_F(WindowHelpersTest, MoveToForegroundTwiceMovesOnceAndStretchLeavesSizeOne) {
    platform::GameObject& root = platform::GameObject::Create("Root");
    std::vector<DraggableWindow*> windows;
    for (int i = 0; i < 4; ++i) {
        platform::GameObject& go = platform::GameObject::Create("W" + std::to_string(i));
        go.GetTransform().SetParent(&root.GetTransform(), false);
        windows.push_back(&go.AddComponent<DraggableWindow>());
        windows.back()->foregroundIndex = 3;
    }
    windows[0]->MoveToForeground();
    EXPECT_EQ(windows[0]->GetGameObject().GetTransform().GetSiblingIndex(), 3);
    windows[3]->MoveToBackground();
    windows[0]->MoveToForeground();
    EXPECT_EQ(windows[0]->GetGameObject().GetTransform().GetSiblingIndex(), 3) << "already in front: unchanged";
    EXPECT_EQ(DraggableWindow::CurrentForeground(), windows[0]);

    platform::GameObject& panel = platform::GameObject::Create("Panel");
    auto& rect = panel.AddComponent<platform::RectTransform>();
    UIUtility::StretchToParent(panel.GetTransform());
    EXPECT_EQ(rect.anchorMin, (platform::Vector2{0, 0}));
    EXPECT_EQ(rect.anchorMax, (platform::Vector2{1, 1}));
    EXPECT_EQ(rect.sizeDelta, (platform::Vector2{1, 1}));
}

}  // namespace
}  // namespace game::windows
