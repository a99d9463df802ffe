// The ad request buttons: one OnRequest per tap however often the object was
// toggled, and a camera of their own without a main camera.

#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/Button.h"
#include "services/ads/AdRequestButtons.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {
namespace {

class AdRequestButtonsTest : public ServicesTest {
protected:
    // An inactive object with the canvas, two buttons and the component, woken on activation.
    AdRequestButtons& Make() {
        auto& object = platform::GameObject::Create("AdRequest");
        object.SetActive(false);
        auto& canvas = object.AddComponent<platform::Canvas>();
        for (const char* name : {"First", "Second"}) {
            auto& child = platform::GameObject::Create(name);
            child.GetTransform().SetParent(&object.GetTransform());
            buttons.push_back(&child.AddComponent<platform::Button>());
        }
        auto& requests = object.AddComponent<AdRequestButtons>();
        requests.canvas = &canvas;
        for (platform::Button* button : buttons) requests.buttons.emplace_back(button);
        requests.OnRequest.AddListener([this] { ++raised; });
        object.SetActive(true);
        return requests;
    }

    platform::Engine engine;
    std::vector<platform::Button*> buttons;
    int raised = 0;
};

TEST_F(AdRequestButtonsTest, EnablingAgainLeavesOneListenerPerButton) {
    AdRequestButtons& requests = Make();
    requests.SetEnabled(false);
    requests.SetEnabled(true);
    requests.SetEnabled(false);
    requests.SetEnabled(true);
    buttons[0]->onClick.Invoke();
    buttons[1]->onClick.Invoke();
    EXPECT_EQ(raised, 2);
    requests.SetEnabled(false);
    buttons[0]->onClick.Invoke();
    EXPECT_EQ(raised, 2);
}

TEST_F(AdRequestButtonsTest, WithoutAMainCameraTheCanvasGetsACameraOnTheObject) {
    AdRequestButtons& requests = Make();
    platform::Camera* own = requests.GetGameObject().GetComponent<platform::Camera>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(requests.canvas.Get()->worldCamera.Get(), own);
}

}  // namespace
}  // namespace services::testing
