// The shipped loading screen in a window taller than wide: its loading label
// gives way to the narrower portrait one, and back when the window is wide.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Screen.h"
#include "tests/game/ShippedHome.h"

namespace loadingorientationtest {
namespace {

// Looks through the direct children only, not deeper, which is why the test goes down one level at
// a time. Returns the first match, or nullptr when there is none.
platform::GameObject* ChildNamed(platform::GameObject& parent, const std::string& name) {
    for (platform::Transform* child : parent.GetTransform().Children())
        if (child->GetGameObject().Name() == name) return &child->GetGameObject();
    return nullptr;
}

class LoadingScreenOrientation : public gametest::ShippedHome {
protected:
    // Runs even when an assertion ends the test early. The resolution is set through a static
    // call, so it is put back here and not left for the next test.
    void TearDown() override {
        platform::Screen::SetResolution(1920, 1080, false);
        ShippedHome::TearDown();
    }
};

TEST_F(LoadingScreenOrientation, APortraitWindowShowsThePortraitLabelAndAWideOneTheLandscapeLabel) {
    platform::GameObject* loading = platform::GameObject::Find("LoadingScreen");
    ASSERT_NE(loading, nullptr) << "the loading screen stays across scenes";
    platform::GameObject* screen = ChildNamed(*loading, "Screen");
    ASSERT_NE(screen, nullptr);
    platform::GameObject* landscape = ChildNamed(*screen, "LoadingLabel");
    platform::GameObject* portrait = ChildNamed(*screen, "LoadingLabelPortrait");
    ASSERT_TRUE(landscape && portrait);
    screen->SetActive(true);  // as while a scene loads
    // A window counts as wide only when its width is greater than its height, so the 900 by 900
    // square takes the portrait label. Each size calls for the opposite label to the one before,
    // so every step is a real switch.
    const struct {
        int width, height;
        bool wide;
    } sizes[] = {{1080, 1920, false}, {1920, 1080, true}, {900, 900, false}};
    for (const auto& size : sizes) {
        platform::Screen::SetResolution(size.width, size.height, false);
        game_->Engine().StepFrames(2);
        EXPECT_EQ(landscape->ActiveSelf(), size.wide) << size.width << "x" << size.height;
        EXPECT_EQ(portrait->ActiveSelf(), !size.wide) << size.width << "x" << size.height;
    }
    // Undoes the activation above, since no scene is loading.
    screen->SetActive(false);
}

}  // namespace
}  // namespace loadingorientationtest
