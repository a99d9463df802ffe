/*
 * Covers the small helpers around the services: text values, paths, sprites, error codes, the lazy
 * dictionary, web request tasks, delays, and fake tasks answered by hand. The plain helpers are
 * tested with tables of input and expected output. The asynchronous ones run on the fixture, which
 * advances frames until a task completes, against local servers or gates that the test opens
 * itself. Several of them use process-wide state, such as the plain HTTP allow list, the fake
 * delay switch and the table of waiting fake tasks.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <limits>
#include <mutex>
#include <thread>

#include "platform/net/LocalHttpServer.h"
#include "services/core/ApplicationPaths.h"
#include "services/core/DummyDelays.h"
#include "services/core/DummyTaskResult.h"
#include "services/core/LazyDictionary.h"
#include "services/core/ResultTasks.h"
#include "services/core/TextValue.h"
#include "services/core/TextureExtensions.h"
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
    // A number is true when it is not zero, so "-12" gives true and -12. A word never gives a
    // number: "true" reads as 0. "1.5" is no whole number and gives false and 0 instead of being
    // cut to 1.
    const Case cases[] = {{"true", true, 0}, {"False", false, 0}, {"1", true, 1}, {"0", false, 0},
                          {"-12", true, -12}, {"maybe", false, 0}, {"", false, 0}, {"1.5", false, 0}};
    for (const auto& c : cases) {
        TextValue value(c.text);
        EXPECT_EQ(value.AsBool(), c.flag) << c.text;
        EXPECT_EQ(value.AsLong(), c.number) << c.text;
        EXPECT_EQ(value.AsText(), c.text);
    }
    EXPECT_DOUBLE_EQ(TextValue("2.25").AsDouble(), 2.25);
    // A null pointer is accepted and stands for no bytes.
    EXPECT_TRUE(TextValue(static_cast<const char*>(nullptr)).Bytes().empty());
}

TEST(ApplicationPaths, PointBesideTheDataFolder) {
    struct Case {
        const char* dataFolder;
        bool isEditor;
        const char* library;
        const char* data;
    };
    // A player build puts both folders inside the data folder. The editor puts them beside it, so
    // the final "Assets" is replaced. "Asset" is shorter than that ending, and nothing of it is
    // left before "/Library".
    const Case cases[] = {
        {"/opt/hollowfield/content", false, "/opt/hollowfield/content/Library", "/opt/hollowfield/content/Data"},
        {"/home/dev/hollowfield/Assets", true, "/home/dev/hollowfield/Library", "/home/dev/hollowfield/Data"},
        {"Asset", true, "/Library", "/Data"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApplicationPaths::LibraryPath(c.dataFolder, c.isEditor), c.library) << c.dataFolder;
        EXPECT_EQ(ApplicationPaths::DataPath(c.dataFolder, c.isEditor), c.data) << c.dataFolder;
    }
}

TEST(TextureExtensions, ASpriteCoversTheWholeTextureFromItsCentre) {
    platform::Texture2D avatar("avatar", 128, 64, "downloads/avatar.png");
    auto sprite = TextureExtensions::ToSprite(avatar);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "avatar");
    // The rectangle is in pixels and starts at 0, 0, while the pivot is a fraction of the size, so
    // 0.5 is the middle whatever the texture measures.
    EXPECT_EQ(sprite->GetRect().width, 128.0f);
    EXPECT_EQ(sprite->GetRect().height, 64.0f);
    EXPECT_EQ(sprite->GetRect().x, 0.0f);
    EXPECT_EQ(sprite->GetRect().y, 0.0f);
    EXPECT_EQ(sprite->Pivot().x, 0.5f);
    EXPECT_EQ(sprite->Pivot().y, 0.5f);
    EXPECT_EQ(sprite->TextureFile(), "downloads/avatar.png");
}

TEST(ServiceErrorCodes, KnowsThreeCodes) {
    EXPECT_EQ(ServiceErrorCodes::GetText(999999999), "Not implemented");
    EXPECT_EQ(ServiceErrorCodes::GetText(999999998), "Has error in initialization flow");
    // This code has eight digits where the other two have nine. The nine-digit 999999997 below is
    // unknown, and an unknown code gives an empty text instead of an error.
    EXPECT_EQ(ServiceErrorCodes::GetText(99999997), "Not authenticated");
    EXPECT_EQ(ServiceErrorCodes::GetText(999999997), "");
}

TEST(LazyDictionary, MakesEachValueOnce) {
    int made = 0;
    // Counts its calls, so the test can tell a stored value from one made again; the key "bad"
    // makes it fail.
    LazyDictionary<std::string, int> sizes([&](const std::string& key) {
        ++made;
        if (key == "bad") throw platform::ArgumentError("bad key");
        return static_cast<int>(key.size());
    });
    EXPECT_EQ(sizes["four"], 4);
    EXPECT_EQ(sizes["four"], 4);
    EXPECT_EQ(made, 1);
    EXPECT_THROW(sizes["bad"], platform::ArgumentError);
    // The failed key left no entry behind; only "four" is stored.
    EXPECT_EQ(sizes.Size(), 1u);
}

class SmallServicesTest : public ServicesTest {};

TEST_F(SmallServicesTest, MinorServicesStartAsTheirSourcesAllow) {
    // Both core services below get a plain pointer to this one object, so it is declared first and
    // outlives them.
    LocalOnlineServicesCore core;
    OnlineServicesCoreService coreService;
    coreService.SetCore(&core);
    EXPECT_TRUE(coreService.Initialize().Result());
    // Started already by other code: still a success.
    OnlineServicesCoreService again;
    again.SetCore(&core);
    EXPECT_TRUE(again.Initialize().Result());
    EXPECT_EQ(again.State(), ServiceState::Success);

    // No behaviour is added, so there is nothing to wait for and start-up succeeds, yet asking for
    // a key still fails.
    PermissionService permissions;
    EXPECT_TRUE(permissions.Initialize().Result());
    EXPECT_EQ(permissions.State(), ServiceState::Success);
    EXPECT_THROW(permissions.GetValue("IDFA").Result(), platform::KeyNotFoundError);

    LeaderboardsProviderService leaderboards;
    EXPECT_TRUE(leaderboards.Initialize().Result());
    // Without a provider the lookup gives null instead of throwing.
    EXPECT_EQ(leaderboards.Get("weekly"), nullptr);
}

// A permission source and an online-services core that answer when the test
// says so.
class HeldPermission : public IPermissionBehaviour {
public:
    // The gate is a copy, but copies share one task: the test completes its own copy and the
    // service waiting on this one gets the answer.
    explicit HeldPermission(platform::TaskCompletionSource<std::string> gate) : gate_(std::move(gate)) {}
    std::string Key() const override { return "IDFA"; }
    platform::Task<std::string> Initialize() override { return gate_.GetTask(); }

private:
    platform::TaskCompletionSource<std::string> gate_;
};

class HeldCore : public IOnlineServicesCore {
public:
    CoreState State() const override { return state; }
    platform::Task<void> InitializeAsync() override {
        state = CoreState::Initializing;
        return gate.GetTask();
    }
    // The state changes before the task completes, so a continuation that runs straight from
    // TrySetResult already reads Initialized.
    void Finish() {
        state = CoreState::Initialized;
        gate.TrySetResult();
    }
    CoreState state = CoreState::Uninitialized;
    platform::TaskCompletionSource<void> gate;
};

// A service destroyed while its start-up awaits writes nothing when the answer
// comes; one that lives takes the answer.
TEST_F(SmallServicesTest, MinorServicesDestroyedMidStartTouchNothing) {
    // Both rounds run the same steps, with gates and services made afresh; the living round shows
    // that a false result really comes from the destruction.
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "alive");
        platform::TaskCompletionSource<std::string> permissionGate;
        auto permissions = std::make_unique<PermissionService>();
        permissions->AddBehaviour(std::make_unique<HeldPermission>(permissionGate));
        auto permissionsStarted = permissions->Initialize();

        HeldCore core;
        auto coreService = std::make_unique<OnlineServicesCoreService>();
        coreService->SetCore(&core);
        auto coreStarted = coreService->Initialize();
        // Both start-ups must still be waiting here, or the destruction below would not fall in
        // the middle of one.
        ASSERT_FALSE(permissionsStarted.IsCompleted());
        ASSERT_FALSE(coreStarted.IsCompleted());

        if (destroy) {
            permissions.reset();
            coreService.reset();
        }
        // The answers come after the services may be gone. Their tasks must complete all the same,
        // with false for a destroyed service, so that a caller awaiting the start-up is not left
        // hanging.
        permissionGate.TrySetResult("granted");
        core.Finish();
        ASSERT_TRUE(permissionsStarted.IsCompleted());
        ASSERT_TRUE(coreStarted.IsCompleted());
        EXPECT_EQ(permissionsStarted.Result(), !destroy);
        EXPECT_EQ(coreStarted.Result(), !destroy);
        if (!destroy) {
            EXPECT_EQ(permissions->GetValue("IDFA").Result(), "granted");
            EXPECT_EQ(coreService->State(), ServiceState::Success);
        }
    }
}

TEST_F(SmallServicesTest, WebRequestTasksCarryTheFailure) {
    platform::LocalHttpServer server;
    server.Route("/gone", [](const auto&) { return platform::LocalHttpServer::Reply{404, "nothing here"}; });
    // Sends the request's content type back as the body, which lets the client side check a header
    // it sent.
    server.Route("/ok", [](const auto& r) { return platform::LocalHttpServer::Reply{200, r.contentType}; });
    server.Start();
    // The list is shared by the whole process, so the test empties it again at its end.
    platform::WebRequest::AllowPlainHttp(server.Url("/"));

    auto gone = platform::WebRequest::Get(server.Url("/gone"));
    auto failed = WebRequestExtensions::AsTask(*gone);
    ASSERT_TRUE(FramesUntil([&] { return failed.IsCompleted(); }));
    // The exception's fields are checked as well as its type: the status code on its own, and a
    // text made of the status line, a line break and the response body.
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
    // The JSON content type is sent even though the request carries no content.
    EXPECT_EQ(text.Result(), "application/json");

    auto posted = platform::WebRequest::PostRaw(server.Url("/ok"), {}, "text/plain");
    // A request made by PostRaw with a body type of its own does not accept JSON content on top;
    // the task's result throws.
    EXPECT_THROW(WebRequestExtensions::AsTask(*posted, std::string("{}")).Result(), platform::InvalidOperationError);
    server.Stop();
    platform::WebRequest::ClearPlainHttpAllowList();
}

// Content given to AsTask goes out as the request's JSON body (a GET's too:
// see the raw listener below).
TEST_F(SmallServicesTest, WebRequestContentReachesTheServer) {
    ScriptedEndpoint endpoint("/echo");
    endpoint.Start();
    platform::WebRequest::AllowPlainHttp(endpoint.Url());
    struct Case {
        const char* label;
        // A factory, because each case needs a fresh request, made while the endpoint is running.
        std::function<std::unique_ptr<platform::WebRequest>()> make;
        std::optional<std::string> content;
        std::string method;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"post with content", [&] { return platform::WebRequest::Post(endpoint.Url()); }, R"({"id":7})", "POST",
         R"({"id":7})"},
        {"post without content", [&] { return platform::WebRequest::Post(endpoint.Url()); }, std::nullopt, "POST", ""},
        {"get without content", [&] { return platform::WebRequest::Get(endpoint.Url()); }, std::nullopt, "GET", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The reply is set before the request is made, so it is ready when the call arrives.
        endpoint.Answer(200, "seen");
        auto request = c.make();
        auto text = WebRequestExtensions::AsTask(*request, c.content);
        ASSERT_TRUE(FramesUntil([&] { return text.IsCompleted(); }));
        EXPECT_EQ(text.Result(), "seen");
        // The checks use what the endpoint received, not what the request object claims to send.
        auto seen = endpoint.LastRequest();
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.body, c.body);
        EXPECT_EQ(seen.contentType, "application/json");
    }
    endpoint.Stop();
}

// Takes one request on a socket of its own, whole as it came over the wire,
// and answers 200 "ok": the loopback server reads no body of a GET.
class RawListener {
public:
    // Port 0 in the zeroed address lets the system choose a free port, and getsockname then reads
    // back which one it was. The socket already listens when the constructor returns, so a client
    // can connect at once even if the thread has not reached accept.
    RawListener() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(socket_, 1) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw platform::InvalidOperationError("cannot listen on the loopback");
        port_ = ntohs(address.sin_port);
        // Started in the constructor's body, when all members exist, because Serve uses the mutex
        // and the text declared after the thread.
        thread_ = std::thread([this] { Serve(); });
    }
    // On Linux, shutting down the listening socket makes a blocked accept return with an error.
    // Serve then leaves, and the join does not wait for a client that never came.
    ~RawListener() {
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Returns a copy made under the lock, since the text is written on the listener's thread.
    std::string Received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    // Handles a single connection and then ends. It collects bytes until the headers and the
    // announced body are complete, stores them unchanged and only then answers.
    void Serve() {
        const int client = ::accept(socket_, nullptr, nullptr);
        if (client < 0) return;
        std::string data;
        char buffer[4096];
        for (;;) {
            // The search starts over after each read, because TCP may split the request anywhere,
            // even within the blank line that ends the headers.
            const std::size_t headersEnd = data.find("\r\n\r\n");
            if (headersEnd != std::string::npos) {
                const std::size_t lengthAt = data.find("Content-Length: ");
                // 16 is the length of "Content-Length: ". If the header is missing, find gives
                // npos, the largest value, so the comparison fails and the body counts as 0.
                const std::size_t body = lengthAt < headersEnd ? std::stoul(data.substr(lengthAt + 16)) : 0;
                // The 4 is the blank line's "\r\n\r\n". With headers ending at 100 and the 8 bytes
                // of {"id":7} as body, reading stops once 112 bytes are there.
                if (data.size() >= headersEnd + 4 + body) break;
            }
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            // The client closed the connection or the read failed; what has come so far is kept,
            // so the test can show it.
            if (got <= 0) break;
            data.append(buffer, static_cast<std::size_t>(got));
        }
        {
            // Stored before the reply goes out, so a client that has its answer finds the complete
            // request in Received.
            std::lock_guard lock(mutex_);
            received_ = data;
        }
        // The length of 2 matches "ok". MSG_NOSIGNAL on the send keeps a client that has already
        // hung up from ending the test process with SIGPIPE.
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(client);
    }

    int socket_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::string received_;
};

TEST_F(SmallServicesTest, AGetSendsItsContentToo) {
    RawListener listener;
    platform::WebRequest::AllowPlainHttp(listener.Url("/"));
    auto request = platform::WebRequest::Get(listener.Url("/raw"));
    auto text = WebRequestExtensions::AsTask(*request, std::string(R"({"id":7})"));
    ASSERT_TRUE(FramesUntil([&] { return text.IsCompleted(); }));
    EXPECT_EQ(text.Result(), "ok");
    const std::string seen = listener.Received();
    // Searching backwards from position 0 can match only at the start, so this checks the request
    // line as a prefix.
    EXPECT_EQ(seen.rfind("GET /raw HTTP/1.1\r\n", 0), 0u) << seen;
    EXPECT_NE(seen.find("\r\nContent-Type: application/json\r\n"), std::string::npos) << seen;
    // The body must follow the blank line directly and be the last thing sent.
    EXPECT_TRUE(seen.ends_with("\r\n\r\n{\"id\":7}")) << seen;
    platform::WebRequest::ClearPlainHttpAllowList();
}

// Whole milliseconds; a wait too long for a 32-bit count still waits (it is
// capped, never wrapped), and one below a millisecond, negative or not a
// number completes at once.
TEST_F(SmallServicesTest, DelaysTooLongToCountStillWait) {
    struct Case {
        float milliseconds;
        bool atOnce;
    };
    // 2147483648 is one more than a signed 32-bit count can hold, so it is the smallest row that
    // needs the cap; 3e9, 1e30 and infinity lie further out. 0.5 has no whole millisecond and
    // counts as 0.
    const Case cases[] = {{3e9f, false},
                          {1e30f, false},
                          {std::numeric_limits<float>::infinity(), false},
                          {2147483648.0f, false},
                          {std::numeric_limits<float>::quiet_NaN(), true},
                          {-5.0f, true},
                          {0.5f, true}};
    for (const auto& c : cases) {
        auto wait = TaskExtensions::Delay(c.milliseconds);
        // Gives completions queued for the main thread their chance to run before the check.
        platform::MainThreadDispatcher::Pump();
        EXPECT_EQ(wait.IsCompleted(), c.atOnce) << c.milliseconds;
    }
    auto brief = TaskExtensions::Delay(5.9f);
    // 5.9 still holds 5 whole milliseconds, so this wait is real and ends only as frames go by.
    EXPECT_FALSE(brief.IsCompleted());
    EXPECT_TRUE(FramesUntil([&] { return brief.IsCompleted(); }));
}

TEST_F(SmallServicesTest, ResultTasksJoinAndCarryData) {
    EXPECT_TRUE(ResultTasks::SuccessTask().Result().IsSuccess);
    // Adding data to a failure does not turn it into a success.
    auto pair = ResultTasks::WithData(Result::Failed.WithError("e"), 1, std::string("x"));
    EXPECT_FALSE(pair.IsSuccess);
    EXPECT_EQ(pair.Data1, "x");
    auto joined = TaskExtensions::WhenAll(platform::Task<int>::FromResult(2), platform::Task<bool>::FromResult(true));
    EXPECT_EQ(joined.Result().result1, 2);
    EXPECT_TRUE(joined.Result().result2);
    // One faulted part faults the joined task, and its exception comes out with its own type
    // although the other part succeeded.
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
    // The switch holds for the whole process, so it is turned off again right after the two delays
    // are read.
    DummyDelays::Enable();
    EXPECT_EQ(DummyDelays::NetworkDelay().CurrentDelay(), 1000);
    EXPECT_EQ(DummyDelays::ServiceDelay().CurrentDelay(), 100);
    DummyDelays::Disable();
    EXPECT_EQ(DummyDelays::UserInputDelay().CurrentDelay(), 0);

    // In this mode each GetTask adds an entry to Tasks and stays open until that entry is
    // completed, declined or faulted.
    DummyTaskResult byHand(DummyDelayType::EditorButton);
    auto accepted = byHand.GetTask("accept");
    // A task asked for with a value of its own hands that value over even when declined; one
    // without gives a bool.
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

    // 7 is used as a delay type the class does not know; it ends in an ArgumentError, not in a
    // task that never completes.
    DummyTaskResult broken(static_cast<DummyDelayType>(7));
    EXPECT_THROW(broken.GetTask("x").Result(), platform::ArgumentError);

    // Read back from storage in the same run: a task still waiting gets its
    // source again; answered tasks and strangers drop.
    DummyTaskResult waiting(DummyDelayType::EditorButton);
    auto open = waiting.GetTask("open");
    DummyTaskResult stored(DummyDelayType::EditorButton);
    // The list built here has five entries: three already answered, one still open and one whose
    // id was never given out.
    stored.Tasks = byHand.Tasks;
    stored.Tasks.push_back(waiting.Tasks[0]);
    PendingDummyTask stranger;
    stranger.Name = "stranger";
    stranger.Id = 12345;
    stored.Tasks.push_back(stranger);
    // Drops the links to the running tasks, which stored data could not carry; AfterLoad has to
    // find them again.
    for (auto& task : stored.Tasks) task.SetSource(nullptr);
    stored.AfterLoad();
    ASSERT_EQ(stored.Tasks.size(), 1u);
    EXPECT_EQ(stored.Tasks[0].Name, "open");
    // Answering the reattached copy completes the task that the other object, waiting, handed out.
    stored.Tasks[0].Complete();
    EXPECT_TRUE(open.Result());
}

// Scene after scene, fake tasks that were answered leave no waiting entry and
// no pending task behind, in a result that lives across scenes or one per scene.
TEST_F(SmallServicesTest, AnsweredFakeTasksLeaveNothingBehind) {
    // Counts are compared with this starting value, since the table is shared and other tests may
    // have left entries in it.
    const std::size_t waitingBefore = DummyTaskResult::WaitingCount();
    DummyTaskResult kept(DummyDelayType::EditorButton);
    for (int scene = 0; scene < 1000; ++scene) {
        DummyTaskResult perScene(DummyDelayType::EditorButton);
        auto fromKept = kept.GetTask("kept");
        auto fromScene = perScene.GetTask("scene", scene);
        // One entry for each of the two results; the check at the end of the scene expects both to
        // be gone.
        ASSERT_EQ(DummyTaskResult::WaitingCount(), waitingBefore + 2);
        // Takes the three answers in turn (scene 0 completes, 1 declines, 2 faults), as each of
        // them has to release the entry.
        switch (scene % 3) {
        case 0: kept.Tasks.back().Complete(); break;
        case 1: kept.Tasks.back().Decline(); break;
        default: kept.Tasks.back().Fault(); break;
        }
        perScene.Tasks.back().Complete();
        ASSERT_TRUE(fromKept.IsCompleted());
        if (fromKept.IsFaulted()) (void)fromKept.Exception();
        ASSERT_EQ(fromScene.Result(), scene);
        ASSERT_EQ(DummyTaskResult::WaitingCount(), waitingBefore);
        // The long-lived result must drop answered tasks as it goes; otherwise its list would
        // reach 1000 by the last scene.
        ASSERT_LE(kept.Tasks.size(), 1u);
    }
    // A task still waiting keeps its entry, so a copy read back can reattach it.
    auto open = kept.GetTask("open");
    EXPECT_EQ(DummyTaskResult::WaitingCount(), waitingBefore + 1);
    kept.Tasks.back().Complete();
    EXPECT_TRUE(open.Result());
}

} // namespace
} // namespace services::testing
