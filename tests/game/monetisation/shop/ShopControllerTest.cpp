// The shop controller over the shop object of the shop fixture: each open
// call with and without a bound window (the window's call, and the "store"
// window-opened event either way), the close, CanOpenLot, the window's close
// event, binding and unbinding (a second window, a destroyed window, removing
// a window that is not bound).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/monetisation/shop/ShopController.h"
#include "tests/game/monetisation/RecordingShopView.h"
#include "tests/game/monetisation/ShopWorld.h"
#include "ui/windows/WindowEvents.h"

namespace shoptest {

// "opened <id>" and "closed <id> <trigger> '<value>'" as the bus tells them.
class WindowRecorder : public platform::Object {
    HF_TYPE_BODY(WindowRecorder)
public:
    using Heard = std::vector<std::string>;
    // Both kinds of event go into this one list, so a comparison also checks their order and that
    // nothing extra came.
    Heard heard;
    void Opened(const game::WindowOpenedEvent& e) { heard.push_back("opened " + e.WindowId); }
    void Closed(const game::WindowEvent& e) {
        heard.push_back("closed " + e.WindowId + " " + e.TriggerName() + " '" + e.TriggerValue() + "'");
    }
    // Hands over the list and leaves an empty one, so each expectation sees just what was heard
    // since the last Take.
    Heard Take() { return std::exchange(heard, {}); }
};
HF_TYPE(WindowRecorder, "Tests.Game.Shop.WindowRecorder", HF_BASES(platform::Object))

namespace {

using Heard = std::vector<std::string>;

class ShopControllerTest : public ShopWorld {
protected:
    void SetUp() override {
        StartShop();
        // Tests start with no window bound. The first test depends on it: its calls must reach
        // nothing until it binds its own view.
        shop->RemoveView(shopView);
        Bus().Subscribe<game::WindowOpenedEvent>(&windows, &WindowRecorder::Opened);
        Bus().Subscribe<game::WindowEvent>(&windows, &WindowRecorder::Closed);
    }
    WindowRecorder windows;
    RecordingShopView view;
};

TEST_F(ShopControllerTest, EveryOpenCallReachesTheWindowWhenBoundAndTellsTheStoreOpenedEitherWay) {
    struct Case {
        const char* name;
        // One signature for calls with different parameters. Each is run twice per case, first
        // without a window and then with one.
        std::function<void(game::ShopController&)> call;
        std::string viewCall;
    };
    // The last row spells out the type of 155 to pick the OpenShop overload that takes a number.
    // It must arrive as "lot 155", while OpenShop without an argument arrives as "shop".
    const std::vector<Case> cases = {
        {"OpenShop", [](game::ShopController& s) { s.OpenShop(); }, "shop"},
        {"OpenShopAtLot", [](game::ShopController& s) { s.OpenShopAtLot(7); }, "lot 7"},
        {"OpenLotWithShop", [](game::ShopController& s) { s.OpenLotWithShop(7); }, "lot with shop 7"},
        {"OpenLot", [](game::ShopController& s) { s.OpenLot(7); }, "lot view 7"},
        {"OpenShopAtCategory", [](game::ShopController& s) { s.OpenShopAtCategory("Coins"); }, "category Coins"},
        {"OpenShopAndSelectLot", [](game::ShopController& s) { s.OpenShopAndSelectLot(7); }, "select 7"},
        {"the coin counter's gold shop", [](game::ShopController& s) { s.OpenShop(std::int32_t{155}); }, "lot 155"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(*shop);
        EXPECT_EQ(windows.Take(), Heard{"opened store"}) << "without a window only the event goes out";
        EXPECT_TRUE(view.Take().empty());
        shop->SetView(view);
        c.call(*shop);
        EXPECT_EQ(view.Take(), Heard{c.viewCall});
        EXPECT_EQ(windows.Take(), Heard{"opened store"});
        // Unbinds again, or the next case's first call would reach the view and break the check
        // that it heard nothing.
        shop->RemoveView(view);
    }
}

TEST_F(ShopControllerTest, CloseAndCanOpenLotAskTheWindowAndPublishNothing) {
    // With no window bound this must simply return; the check at the end of the test shows that it
    // published nothing either.
    shop->CloseShop();
    EXPECT_FALSE(shop->CanOpenLot(7)) << "no window, no lot";
    // The lot ids the view says yes to: 7 is in the list and 8 is not, so both answers below come
    // from the window.
    view.openable = {7};
    shop->SetView(view);
    shop->CloseShop();
    EXPECT_EQ(view.Take(), Heard{"close"});
    EXPECT_TRUE(shop->CanOpenLot(7));
    EXPECT_FALSE(shop->CanOpenLot(8));
    EXPECT_TRUE(windows.Take().empty());
}

TEST_F(ShopControllerTest, EachCloseOfTheWindowTellsTheStoreClosedOnceUntilTheWindowIsRemoved) {
    shop->SetView(view);
    shop->SetView(view);  // bound again: still one handler
    view.Close();
    // The handler stays connected after it has fired, so two closes give two events. Had the
    // second SetView connected another handler, there would be four.
    view.Close();
    const Heard closed{"closed store screen_closed ''", "closed store screen_closed ''"};
    EXPECT_EQ(windows.Take(), closed);
    shop->RemoveView(view);
    view.Close();
    EXPECT_TRUE(windows.Take().empty());
    // The handler is really taken off the window's event, not just ignored when it fires.
    EXPECT_EQ(view.closed.Count(), 0u);
}

TEST_F(ShopControllerTest, ASecondWindowTakesTheCloseHandlerOffTheFirst) {
    RecordingShopView second;
    shop->SetView(view);
    // Binds over the first window without a RemoveView, so SetView itself has to drop the old
    // handler.
    shop->SetView(second);
    view.Close();
    EXPECT_TRUE(windows.Take().empty()) << "the old window's close is no longer the shop's";
    second.Close();
    EXPECT_EQ(windows.Take(), Heard{"closed store screen_closed ''"});
    shop->OpenShop();
    EXPECT_TRUE(view.Take().empty());
    EXPECT_EQ(second.Take(), Heard{"shop"});
}

TEST_F(ShopControllerTest, RemovingAWindowThatIsNotBoundChangesNothing) {
    RecordingShopView other;
    shop->SetView(view);
    // The controller must compare the argument with the bound window. Clearing the binding
    // regardless would lose both the view and its close handler, which the next lines check.
    shop->RemoveView(other);
    EXPECT_EQ(shop->View(), &view);
    view.Close();
    EXPECT_EQ(windows.Take(), Heard{"closed store screen_closed ''"});
}

TEST_F(ShopControllerTest, AWindowDestroyedWhileBoundReadsAsUnbound) {
    auto doomed = std::make_unique<RecordingShopView>();
    doomed->openable = {7};
    shop->SetView(*doomed);
    // The window goes away without RemoveView, so the controller has to notice for itself that the
    // object is gone.
    doomed.reset();
    EXPECT_EQ(shop->View(), nullptr);
    shop->OpenShopAtLot(7);
    shop->CloseShop();
    EXPECT_FALSE(shop->CanOpenLot(7));
    // One event from three calls: the open still publishes, while the close and CanOpenLot stay
    // silent.
    EXPECT_EQ(windows.Take(), Heard{"opened store"});
    // A new window binds as usual.
    shop->SetView(view);
    shop->OpenShop();
    EXPECT_EQ(view.Take(), Heard{"shop"});
}

}  // namespace
}  // namespace shoptest
