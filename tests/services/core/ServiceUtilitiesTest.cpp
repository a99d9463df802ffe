#include <gtest/gtest.h>

#include "platform/net/LocalHttpServer.h"
#include "services/core/DummyDelays.h"
#include "services/core/DummyTaskResult.h"
#include "services/core/LazyDictionary.h"
#include "services/core/ResultTasks.h"
#include "services/core/TextValue.h"
#include "services/core/WebRequestExtensions.h"
#include "services/startup/LeaderboardsProviderService.h"
#include "services/startup/OnlineServicesCoreService.h"
#include "services/startup/PermissionService.h"
#include "services/startup/ServiceErrorCodes.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {
namespace {

TEST(TextValue, ReadsTextAndNumbersInvariantly) {
    struct Case {
        const char* text;
        bool flag;
        std::int64_t number;
    };
    const Case cases[] = {{"true", true, 0}, {"False", false, 0}, {"1", true, 1}, {"0", false, 0},
                          {"-12", true, -12}, {"maybe", false, 0}, {"", false, 0}, {"1.5", false, 0}};
    for (const auto& c : cases) {
        TextValue value(c.text);
        EXPECT_EQ(value.AsBool(), c.flag) << c.text;
        EXPECT_EQ(value.AsLong(), c.number) << c.text;
        EXPECT_EQ(value.AsText(), c.text);
    }
    EXPECT_DOUBLE_EQ(TextValue("2.25").AsDouble(), 2.25);
    EXPECT_TRUE(TextValue(static_cast<const char*>(nullptr)).Bytes().empty());
}

TEST(ServiceErrorCodes, KnowsThreeCodes) {
    EXPECT_EQ(ServiceErrorCodes::GetText(999999999), "Not implemented");
    EXPECT_EQ(ServiceErrorCodes::GetText(999999998), "Has error in initialization flow");
    EXPECT_EQ(ServiceErrorCodes::GetText(99999997), "Not authenticated");
    EXPECT_EQ(ServiceErrorCodes::GetText(999999997), "");
}

TEST(LazyDictionary, MakesEachValueOnce) {
    int made = 0;
    LazyDictionary<std::string, int> sizes([&](const std::string& key) {
        ++made;
        if (key == "bad") throw platform::ArgumentError("bad key");
        return static_cast<int>(key.size());
    });
    EXPECT_EQ(sizes["four"], 4);
    EXPECT_EQ(sizes["four"], 4);
    EXPECT_EQ(made, 1);
    EXPECT_THROW(sizes["bad"], platform::ArgumentError);
    EXPECT_EQ(sizes.Size(), 1u);
}

class SmallServicesTest : public ServicesTest {};

TEST_F(SmallServicesTest, MinorServicesStartAsTheirSourcesAllow) {
    LocalOnlineServicesCore core;
    OnlineServicesCoreService coreService;
    coreService.SetCore(&core);
    EXPECT_TRUE(coreService.Initialize().Result());
    // Started already by other code: still a success.
    OnlineServicesCoreService again;
    again.SetCore(&core);
    EXPECT_TRUE(again.Initialize().Result());
    EXPECT_EQ(again.State(), ServiceState::Success);

    PermissionService permissions;
    EXPECT_TRUE(permissions.Initialize().Result());
    EXPECT_EQ(permissions.State(), ServiceState::Success);
    EXPECT_THROW(permissions.GetValue("IDFA").Result(), platform::KeyNotFoundError);

    LeaderboardsProviderService leaderboards;
    EXPECT_TRUE(leaderboards.Initialize().Result());
    EXPECT_EQ(leaderboards.Get("weekly"), nullptr);
}

TEST_F(SmallServicesTest, WebRequestTasksCarryTheFailure) {
    platform::LocalHttpServer server;
    server.Route("/gone", [](const auto&) { return platform::LocalHttpServer::Reply{404, "nothing here"}; });
    server.Route("/ok", [](const auto& r) { return platform::LocalHttpServer::Reply{200, r.contentType}; });
    server.Start();
    platform::WebRequest::AllowPlainHttp(server.Url("/"));

    auto gone = platform::WebRequest::Get(server.Url("/gone"));
    auto failed = WebRequestExtensions::AsTask(*gone);
    ASSERT_TRUE(FramesUntil([&] { return failed.IsCompleted(); }));
    try {
        failed.Result();
        FAIL() << "expected WebRequestException";
    } catch (const WebRequestException& e) {
        EXPECT_EQ(e.ResponseCode, 404);
        EXPECT_STREQ(e.what(), "HTTP/1.1 404 Not Found\nnothing here");
    }

    auto ok = platform::WebRequest::Get(server.Url("/ok"));
    auto text = WebRequestExtensions::AsTask(*ok, std::nullopt);
    ASSERT_TRUE(FramesUntil([&] { return text.IsCompleted(); }));
    EXPECT_EQ(text.Result(), "application/json");

    auto posted = platform::WebRequest::PostRaw(server.Url("/ok"), {}, "text/plain");
    EXPECT_THROW(WebRequestExtensions::AsTask(*posted, std::string("{}")).Result(), platform::InvalidOperationError);
    server.Stop();
    platform::WebRequest::ClearPlainHttpAllowList();
}

TEST_F(SmallServicesTest, ResultTasksJoinAndCarryData) {
    EXPECT_TRUE(ResultTasks::SuccessTask().Result().IsSuccess);
    auto pair = ResultTasks::WithData(Result::Failed.WithError("e"), 1, std::string("x"));
    EXPECT_FALSE(pair.IsSuccess);
    EXPECT_EQ(pair.Data1, "x");
    auto joined = TaskExtensions::WhenAll(platform::Task<int>::FromResult(2), platform::Task<bool>::FromResult(true));
    EXPECT_EQ(joined.Result().result1, 2);
    EXPECT_TRUE(joined.Result().result2);
    auto faulted = TaskExtensions::WhenAll(
        platform::Task<int>::FromException(std::make_exception_ptr(platform::ArgumentError("first"))),
        platform::Task<bool>::FromResult(true));
    EXPECT_THROW(faulted.Result(), platform::ArgumentError);
}

TEST_F(SmallServicesTest, FakeOutcomesWaitAsConfigured) {
    EXPECT_TRUE(DummyTaskResult(DummyDelayType::None).GetTask("x").IsCompleted());
    // Delays are off outside development tools: the network fake answers at once.
    auto network = DummyTaskResult(DummyDelayType::Network).GetTask("n");
    ASSERT_TRUE(network.IsCompleted());
    EXPECT_TRUE(network.Result());
    DummyDelays::Enable();
    EXPECT_EQ(DummyDelays::NetworkDelay().CurrentDelay(), 1000);
    EXPECT_EQ(DummyDelays::ServiceDelay().CurrentDelay(), 100);
    DummyDelays::Disable();
    EXPECT_EQ(DummyDelays::UserInputDelay().CurrentDelay(), 0);

    DummyTaskResult byHand(DummyDelayType::EditorButton);
    auto accepted = byHand.GetTask("accept");
    auto declined = byHand.GetTask("decline", std::string("result"));
    auto flag = byHand.GetTask(std::string());
    ASSERT_EQ(byHand.Tasks.size(), 3u);
    EXPECT_NE(byHand.Tasks[0].Id, byHand.Tasks[1].Id);
    EXPECT_EQ(byHand.Tasks[2].Name, std::to_string(byHand.Tasks[2].Id));  // unnamed: its id
    EXPECT_FALSE(accepted.IsCompleted());
    byHand.Tasks[0].Complete();
    byHand.Tasks[1].Decline();
    byHand.Tasks[2].Fault();
    EXPECT_TRUE(accepted.Result());
    EXPECT_EQ(declined.Result(), "result");  // whatever the answer
    EXPECT_THROW(flag.Result(), platform::Error);

    DummyTaskResult broken(static_cast<DummyDelayType>(7));
    EXPECT_THROW(broken.GetTask("x").Result(), platform::ArgumentError);

    // Read back from storage in the same run: sources reattach, strangers drop.
    DummyTaskResult stored(DummyDelayType::EditorButton);
    stored.Tasks = byHand.Tasks;
    PendingDummyTask stranger;
    stranger.Name = "stranger";
    stranger.Id = 12345;
    stored.Tasks.push_back(stranger);
    for (auto& task : stored.Tasks)
        if (task.Name != "stranger") task.SetSource(nullptr);
    stored.AfterLoad();
    EXPECT_EQ(stored.Tasks.size(), 3u);
    for (const auto& task : stored.Tasks) EXPECT_TRUE(task.HasSource());
}

} // namespace
} // namespace services::testing
