// The UI state events travel on the bus in both forms: a listener of the event
// interface hears the controller type and the state of each, and the typed
// form has a type of its own per controller.

#include <gtest/gtest.h>

#include "framework/views/UIStateEvent.h"
#include "tests/framework/controllers/NotedControllers.h"

namespace frameworktest {
namespace {

class StateListener : public platform::Object {
    HF_TYPE_BODY(StateListener)
public:
    std::vector<std::string> heard;
    void OnState(const framework::IUIStateEvent& e) {
        heard.push_back(std::string(e.UIControllerType().shortName) + (e.State() ? " shown" : " hidden"));
    }
};
HF_TYPE(StateListener, "Tests.Framework.StateListener", HF_BASES(platform::Object))

class UIStateEventTest : public FrameworkWorld {
protected:
    UIStateEventTest() { StartCore(); }
};

TEST_F(UIStateEventTest, ListenersOfTheInterfaceHearBothFormsAndTheTypedFormHasItsOwnType) {
    StateListener any;
    StateListener doorOnly;
    Bus().Subscribe<framework::IUIStateEvent>(&any, &StateListener::OnState);
    Bus().Subscribe<framework::UIStateEventOf<DoorController>>(&doorOnly, &StateListener::OnState);

    Bus().Publish(framework::UIStateEvent(platform::TypeOf<WalletController>(), true));
    Bus().Publish(framework::UIStateEventOf<DoorController>(false));
    Bus().Publish(framework::UIStateEventOf<WalletController>(true));

    EXPECT_EQ(any.heard, (std::vector<std::string>{"WalletController shown", "DoorController hidden",
                                                   "WalletController shown"}));
    EXPECT_EQ(doorOnly.heard, (std::vector<std::string>{"DoorController hidden"}));
    EXPECT_EQ(platform::TypeOf<framework::UIStateEventOf<DoorController>>().fullName,
              "Architecture.Core.View.UIStateEvent`1[DoorController]");
}

}  // namespace
}  // namespace frameworktest
