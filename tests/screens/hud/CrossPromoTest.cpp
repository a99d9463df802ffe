// The cross-promotion popup: the dated window (both bounds outside), the one
// store page check (a success shows the popup inside the window only, a
// failure keeps it hidden for the run, the promoted game itself never asks),
// the open and close buttons, and its place in the shipped home HUD.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "game/monetisation/crosspromo/CrossPromoController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/net/LocalHttpServer.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/crosspromo/CrossPromoUIController.h"
#include "tests/game/ShippedHome.h"
#include "tests/platform/engine/TestWorld.h"

namespace crosspromo {

using game::hud::CrossPromoUIController;
using game::monetisation::CrossPromoController;
using platform::DateTime;

// Parses with the controller's own format constant, so a test date must be spelled as that format
// demands, for example 2022-01-01T12:00:00.
DateTime Local(const char* text) { return DateTime::ParseExact(text, CrossPromoController::kDateFormat); }

// The rows probe each bound to the second: 2021-12-16T00:00:00 is out and one second later is in,
// while 2022-01-15T23:59:59 is in and the next second is out. The 2027 row has a month and day
// inside the window, so it fails if the year is ignored.
TEST(CrossPromoWindow, BothBoundsLieOutside) {
    const struct {
        const char* now;
        bool in;
    } cases[] = {
        {"2021-12-16T00:00:00", false}, {"2021-12-16T00:00:01", true}, {"2022-01-01T12:00:00", true},
        {"2022-01-15T23:59:59", true},  {"2022-01-16T00:00:00", false}, {"2021-12-15T23:59:59", false},
        {"2027-01-03T20:00:00", false},
    };
    for (const auto& c : cases) EXPECT_EQ(CrossPromoController::InWindow(Local(c.now)), c.in) << c.now;
}

class CrossPromoCheck : public platform::testing::TestWorld {
protected:
    void SetUp() override {
        // The handler reads status when a request arrives, so a test can change the answer any
        // time before Run sends the check.
        server.Route(CrossPromoController::kDetailsPath, [this](const platform::LocalHttpServer::Request& request) {
            query = request.query;
            return platform::LocalHttpServer::Reply{status, "<html></html>"};
        });
        server.Start();
        // The local server is reached over plain http, so its address goes on the allow list;
        // TearDown clears the list so that later tests don't inherit it.
        platform::WebRequest::AllowPlainHttp(server.Url("/"));
    }
    void TearDown() override {
        platform::WebRequest::ClearPlainHttpAllowList();
        platform::Application::SetInfo(savedInfo);
    }
    // The controller and a panel bound to it, the check sent and answered.
    void Run(const char* localNow) {
        // The device clock is set before the controller exists, so the window is judged at
        // localNow and not at the machine's time.
        clock.emplace(platform::TimeSpan(), Local(localNow));
        auto& host = platform::GameObject::Create("CrossPromo");
        controller = &host.AddComponent<CrossPromoController>();
        std::string url = server.Url("/");
        // Drops the trailing slash, because the controller's path begins with one and the two are
        // joined as they stand.
        controller->storeHost = url.substr(0, url.size() - 1);
        platform::GameObject& holder = platform::GameObject::Create("Holder");
        // The holder stays inactive until the panel's popup, buttons and controller are set, so
        // the panel doesn't wake with empty fields.
        holder.SetActive(false);
        panel = &holder.AddComponent<CrossPromoUIController>();
        popup = &platform::GameObject::Create("Popup");
        popup->GetTransform().SetParent(&holder.GetTransform(), false);
        panel->targetObject = popup;
        for (auto* slot : {&panel->openButton, &panel->closeButton}) {
            platform::GameObject& child = platform::GameObject::Create("Button");
            child.GetTransform().SetParent(&popup->GetTransform(), false);
            *slot = &child.AddComponent<platform::Button>();
        }
        panel->SetController(controller);
        holder.SetActive(true);
        // The panel is initialized before the controller sends its check, so it is already bound
        // when the answer comes in.
        panel->InitializeInternal();
        EXPECT_FALSE(popup->ActiveSelf()) << "the panel starts hidden";
        controller->Initialize();
        // The answer comes from a real server, so the wait uses the steady clock and not the
        // scoped device clock. Each Step lets the engine take in the reply, and ten seconds bounds
        // a reply that never arrives.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (controller->IsCheckPending() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(controller->IsCheckPending());
    }

    platform::LocalHttpServer server;
    int status = 200;
    std::string query;
    std::optional<platform::ScopedDeviceClock> clock;
    // Read when the fixture is built, before a test body can change it, so TearDown restores the
    // real application info.
    platform::AppInfo savedInfo = platform::Application::info();
    CrossPromoController* controller = nullptr;
    CrossPromoUIController* panel = nullptr;
    platform::GameObject* popup = nullptr;
};

TEST_F(CrossPromoCheck, AnAnsweringPageInTheWindowShowsThePopupAndItsButtonsWork) {
    Run("2022-01-01T12:00:00");
    EXPECT_EQ(query, "id=com.tarnwick.outpost");
    EXPECT_TRUE(controller->IsChecked());
    EXPECT_TRUE(popup->ActiveSelf());

    panel->openButton.Get()->onClick.Invoke();
    ASSERT_FALSE(platform::Application::OpenedURLs().empty());
    EXPECT_EQ(platform::Application::OpenedURLs().back(), controller->PromotionULR());
    EXPECT_EQ(controller->PromotionULR(), controller->storeHost + "/store/apps/details?id=com.tarnwick.outpost");

    panel->closeButton.Get()->onClick.Invoke();
    EXPECT_FALSE(popup->ActiveSelf()) << "closed until the next notification";
    // Closing isn't final: after a successful check, another notification inside the window shows
    // the popup again.
    controller->NotifyActive();
    EXPECT_TRUE(popup->ActiveSelf());
}

TEST_F(CrossPromoCheck, AnAnsweringPageOutsideTheWindowKeepsThePopupHidden) {
    // The time is exactly the closing bound. The check still succeeds, so being checked and being
    // shown are separate conditions.
    Run("2022-01-16T00:00:00");
    EXPECT_TRUE(controller->IsChecked());
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(CrossPromoCheck, AFailedCheckHidesThePopupForTheRun) {
    // Must be set before Run, which sends the check and waits for its answer.
    status = 404;
    Run("2022-01-01T12:00:00");
    EXPECT_FALSE(controller->IsChecked());
    controller->NotifyActive();
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(server.RequestCount(CrossPromoController::kDetailsPath), 1) << "no retry";
}

TEST_F(CrossPromoCheck, ThePromotedGameItselfNeverAsks) {
    platform::AppInfo info = savedInfo;
    // Only the identifier differs from the saved info, and it is set before Run because that is
    // when the controller decides whether to ask.
    info.identifier = CrossPromoController::kPromotedIdentifier;
    platform::Application::SetInfo(info);
    Run("2022-01-01T12:00:00");
    EXPECT_EQ(server.RequestCount(CrossPromoController::kDetailsPath), 0);
    EXPECT_FALSE(popup->ActiveSelf());
}

class CrossPromoHome : public gametest::ShippedHome {};

TEST_F(CrossPromoHome, TheHomeHudCarriesThePopupHidden) {
    auto* controller = platform::FindObjectOfType<CrossPromoController>();
    auto* panel = platform::FindObjectOfType<CrossPromoUIController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetController(), controller);
    EXPECT_FALSE(panel->targetObject.Get()->ActiveSelf());
    // Here storeHost keeps its shipped value, and rfind with position 0 matches only at the start,
    // so this tests the prefix.
    EXPECT_EQ(controller->PromotionULR().rfind("https://", 0), 0u) << "the store is asked over https";
}

}  // namespace crosspromo
