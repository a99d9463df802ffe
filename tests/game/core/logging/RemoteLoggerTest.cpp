// The remote log: its query text, which endpoints it may use, its bounded
// queue, a real batch to a loopback server, and the shipped game, where the
// empty setting keeps every line on the machine.

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "game/core/logging/RemoteLogger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/net/LocalHttpServer.h"
#include "platform/runtime/Log.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/engine/TestWorld.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace remotelogtest {
namespace {

using game::RemoteLogger;

// Follows a log line from its text to the server: how it is escaped and joined, which endpoints
// are accepted, how the queue is bounded and how batches are sent. The logger takes lines from the
// platform log only while a usable endpoint is set. The world tests give it one by hand and step
// frames until the answers are back, while the last test boots the shipped game, whose endpoint is
// empty.
TEST(RemoteLoggerText, LinesAreSentAsTheirUtf8BytesJoinedInOneQuery) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {{"x y", "x+y"},       {"q/r", "q%2fr"},        {"\xC3\xA9", "%c3%a9"},
                          {"A-b_9.", "A%2db%5f9%2e"}, {"100%", "100%25"}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(RemoteLogger::Encode(c.text), c.encoded) << c.text;
    // Underscores inside a line are escaped as %5f, so the four plain ones between lines cannot be
    // confused with log text.
    EXPECT_EQ(RemoteLogger::RequestAddress("https://logs.test/s", {"x y", "z", "q/r"}),
              "https://logs.test/s?p=x+y____z____q%2fr");
}

TEST(RemoteLoggerText, OnlyHttpsOrPlainHttpToThisMachineMayBeUsed) {
    struct Case {
        const char* endpoint;
        bool usable;
    };
    // An accepted endpoint gives an empty problem text. The host must match as a whole:
    // 127.0.0.1.example.org only starts like the loopback address and is refused, as is https with
    // no host.
    const Case cases[] = {
        {"", false},
        {"https://logs.example.org/macros/s/exec", true},
        {"http://127.0.0.1:8080/log", true},
        {"http://localhost/log", true},
        {"http://[::1]:9000/log", true},
        {"http://logs.example.org/log", false},
        {"http://127.0.0.1.example.org/log", false},
        {"http://localhost.example.org:80/log", false},
        {"ftp://127.0.0.1/log", false},
        {"https://", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoteLogger::EndpointProblem(c.endpoint).empty(), c.usable) << c.endpoint;
}

class RemoteLoggerWorld : public platform::testing::TestWorld {
protected:
    RemoteLogger& MakeLogger(int queueLimit) {
        platform::GameObject& go = platform::GameObject::Create("RemoteLogger");
        // The object stays inactive while queueLimit is set, so the limit is in place before the
        // component first becomes active.
        go.SetActive(false);
        RemoteLogger& logger = go.AddComponent<RemoteLogger>();
        logger.queueLimit = queueLimit;
        go.SetActive(true);
        return logger;
    }
};

TEST_F(RemoteLoggerWorld, AFullQueueDropsAndCountsItsOldestLines) {
    RemoteLogger& logger = MakeLogger(5);
    EXPECT_FALSE(logger.Active()) << "the shipped setting is empty";
    platform::Log::Info("before the endpoint");
    EXPECT_EQ(logger.Queued(), 0u) << "nothing is kept while no endpoint is set";
    logger.SetEndpoint("http://127.0.0.1:9/log");
    ASSERT_TRUE(logger.Active());
    // Twelve lines into a queue of five leave five and count seven as dropped. The line logged
    // before the endpoint was set is in neither number.
    for (int i = 0; i < 12; ++i) platform::Log::Info("line " + std::to_string(i));
    EXPECT_EQ(logger.Queued(), 5u);
    EXPECT_EQ(logger.Dropped(), 7u);

    logger.SetEndpoint("http://logs.example.org/log");
    EXPECT_FALSE(logger.Active());
    EXPECT_TRUE(log.Contains("is refused", platform::LogLevel::Warning));
    platform::DestroyImmediate(logger.GetGameObject());
}

TEST_F(RemoteLoggerWorld, QueuedLinesGoAsBatchesOfTenToTheEndpoint) {
    // The mutex and the list are declared before the server, so they are destroyed after it and
    // its handler never refers to dead objects.
    std::mutex mutex;
    std::vector<std::string> queries;
    platform::LocalHttpServer server;
    server.Route("/log", [&](const platform::LocalHttpServer::Request& request) {
        std::lock_guard lock(mutex);
        queries.push_back(request.query);
        return platform::LocalHttpServer::Reply{200, "ok"};
    });
    server.Start();
    RemoteLogger& logger = MakeLogger(100);
    logger.SetEndpoint(server.Url("/log"));
    ASSERT_TRUE(logger.Active());
    platform::Log::Info("x y");
    platform::Log::Info("z");
    platform::Log::Info("q/r");
    // Thirteen lines are queued in all. The first batch takes the three texts and 0 to 6, and the
    // second begins with 7, 8 and 9.
    for (int i = 0; i < 10; ++i) platform::Log::Info(std::to_string(i));
    // The request runs on the loopback server's and the transfer's threads:
    // frames go on until their answers have come back.
    const auto answered = [&] {
        std::lock_guard lock(mutex);
        return queries.size() >= 2 && !logger.Sending();
    };
    // The deadline turns a lost answer into a failed check instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answered() && std::chrono::steady_clock::now() < deadline) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // answered() locks the mutex itself, so it has to run before the lock below; std::mutex must
    // not be locked twice by one thread.
    ASSERT_TRUE(answered());
    std::lock_guard lock(mutex);
    // rfind from position 0 tests for a prefix, which leaves room for further lines in the second
    // batch.
    EXPECT_EQ(logger.LastRequestAddress().rfind(server.Url("/log") + "?p=7____8____9", 0), 0u);
    // The transfer escapes the "+" of a space once more on its way.
    std::string first = queries[0];
    // Encode writes its hex digits in lower case, so an upper-case %2B can only come from the
    // transfer.
    for (std::size_t at; (at = first.find("%2B")) != std::string::npos;) first.replace(at, 3, "+");
    EXPECT_EQ(first, "p=x+y____z____q%2fr____0____1____2____3____4____5____6");
    EXPECT_EQ(queries[1].rfind("p=7____8____9", 0), 0u) << queries[1];
    platform::DestroyImmediate(logger.GetGameObject());
}

TEST(RemoteLoggerShipped, TheBootedGameKeepsEveryLineOnTheMachine) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    auto* logger = platform::FindObjectOfType<RemoteLogger>();
    ASSERT_NE(logger, nullptr) << "the start scene carries the remote log";
    EXPECT_EQ(logger->Endpoint(), "");
    EXPECT_FALSE(logger->Active());
    platform::Log::Warning("a line that stays here");
    // Gives the logger frames in which it could have sent the warning; the checks below then show
    // that it was neither queued nor sent.
    game.Engine().StepFrames(3);
    EXPECT_EQ(logger->Queued(), 0u);
    EXPECT_FALSE(logger->Sending());
    EXPECT_EQ(logger->LastRequestAddress(), "");
}

} // namespace
} // namespace remotelogtest
