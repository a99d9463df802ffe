/*
 * Runs WebRequest against a real server on the loopback interface and checks how each kind of
 * ending is reported. A worker does the transfer in the background, but the request changes state
 * on the main thread, when MainThreadDispatcher is pumped. The tests therefore send, pump until
 * the request is done, and only then read its result, code, error and body. The dispatcher's queue
 * and the plain-http allow list are static state shared by the tests, so the fixture empties them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/net/LocalHttpServer.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/MainThreadDispatcher.h"

#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

// A loopback port bound but never listening: connecting is refused, and no
// other server of a parallel run can take the port while this holds it.
class RefusingPort {
public:
    RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The zeroed address leaves the port at 0, which asks the kernel to pick a free one at
        // bind.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The order matters: the socket must exist before bind, and getsockname can report the
        // chosen port only after it. getsockname overwrites both the address and its length.
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback port to hold");
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(fd_); }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // reused.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int fd_;
    int port_ = 0;
};

// Each test serves its own routes on a fresh port, allowed for plain http.
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThreadDispatcher::SetMainThread();
        MainThreadDispatcher::Clear();
        server.Route("/ok", [](const LocalHttpServer::Request& r) {
            return LocalHttpServer::Reply{200, "hello" + (r.query.empty() ? "" : "?" + r.query)};
        });
        server.Route("/missing", [](const auto&) { return LocalHttpServer::Reply{404, "no such thing"}; });
        // The last value holds the answer back beyond the one-second limit of the timeout test,
        // and keeps a request running while it is aborted or destroyed.
        server.Route("/late", [](const auto&) { return LocalHttpServer::Reply{200, "late", "text/plain", 3000}; });
        // Method, content type and body come back in one string, so a single comparison covers
        // everything a post sent.
        server.Route("/echo", [](const LocalHttpServer::Request& r) {
            return LocalHttpServer::Reply{200, r.method + " " + r.contentType + " " + r.body};
        });
        server.Start();
        WebRequest::AllowPlainHttp(server.Url("/"));
    }
    // The queue and the allow list outlive the fixture; what stays in them would carry over into
    // the next test.
    void TearDown() override {
        server.Stop();
        MainThreadDispatcher::Clear();
        WebRequest::ClearPlainHttpAllowList();
    }

    // Pumps the dispatcher as frames would, until the request is done.
    static bool PumpUntilDone(const WebRequest& request) {
        // The deadline keeps a request that never finishes from hanging the run. On expiry the
        // last isDone() is returned as false, which fails the caller's ASSERT_TRUE.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
            MainThreadDispatcher::Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return request.isDone();
    }

    LocalHttpServer server;
};

TEST_F(WebRequestTest, OutcomeFollowsTheAnswer) {
    struct Case {
        std::string path;
        WebRequest::Result result;
        long code;
        std::string error;
        std::string text;
    };
    // A 404 is still an answer, so its code and body are kept beside the error. "/missing" gets
    // its text from its route, while "/unrouted" has no route and gets the server's own "Not
    // Found".
    const Case cases[] = {
        {"/ok?x=1", WebRequest::Result::Success, 200, "", "hello?x=1"},
        {"/missing", WebRequest::Result::ProtocolError, 404, "HTTP/1.1 404 Not Found", "no such thing"},
        {"/unrouted", WebRequest::Result::ProtocolError, 404, "HTTP/1.1 404 Not Found", "Not Found"},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(server.Url(c.path));
        request->SendWebRequest();
        ASSERT_TRUE(PumpUntilDone(*request)) << c.path;
        EXPECT_EQ(request->result(), c.result) << c.path;
        EXPECT_EQ(request->responseCode(), c.code) << c.path;
        EXPECT_EQ(request->error(), c.error) << c.path;
        EXPECT_EQ(request->text(), c.text) << c.path;
        EXPECT_EQ(request->data().size(), c.text.size()) << c.path;
    }
}

TEST_F(WebRequestTest, DoneFlipsOnlyInsideADispatcherPump) {
    auto request = WebRequest::Get(server.Url("/ok"));
    int completedCalls = 0;
    request->SendWebRequest().completed.Add([&](WebRequestAsyncOperation&) { ++completedCalls; });
    // Give the worker ample time to finish: without a pump nothing may change.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The loop watches the queue and not isDone(), which must stay false until the pump below. If
    // nothing is queued within five seconds, the checks after the pump fail.
    while (MainThreadDispatcher::PendingCount() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->result(), WebRequest::Result::InProgress);
    MainThreadDispatcher::Pump();
    EXPECT_TRUE(request->isDone());
    // The handler must have run exactly once, in the same pump that made the request done.
    EXPECT_EQ(completedCalls, 1);
    EXPECT_TRUE(request->Completion().IsCompleted());
}

TEST_F(WebRequestTest, ConnectionFailuresAreConnectionErrors) {
    const RefusingPort closed;
    const std::string closedUrl = closed.Url("/ok");
    // This port differs from the server's, so it needs its own entry. Without one the first row
    // would end at the plain-http check, as the second row does, and never try to connect.
    WebRequest::AllowPlainHttp(closedUrl);

    struct Case {
        std::string url;
        std::string error;
    };
    const Case cases[] = {
        {closedUrl, "Cannot connect to destination host"},
        {"http://127.0.0.2:1/never-allowed", "Insecure connection not allowed"},
        {"not a url", "Invalid URL: not a url"},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(c.url);
        request->SendWebRequest();
        ASSERT_TRUE(PumpUntilDone(*request)) << c.url;
        EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError) << c.url;
        // No HTTP answer arrived in any of these cases, so the code stays 0.
        EXPECT_EQ(request->responseCode(), 0) << c.url;
        EXPECT_EQ(request->error(), c.error) << c.url;
    }
}

TEST_F(WebRequestTest, ALateAnswerEndsInATimeout) {
    auto request = WebRequest::Get(server.Url("/late"));
    request->timeoutSeconds = 1;
    request->SendWebRequest();
    ASSERT_TRUE(PumpUntilDone(*request));
    // A timeout shares its result with a refused connection; only the error text tells them apart.
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
}

TEST_F(WebRequestTest, AbortAndDestructionEndARunningRequest) {
    auto aborted = WebRequest::Get(server.Url("/late"));
    aborted->SendWebRequest();
    aborted->Abort();
    ASSERT_TRUE(PumpUntilDone(*aborted));
    EXPECT_EQ(aborted->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(aborted->error(), "Request aborted");

    // Nothing reaches a request destroyed while its worker runs.
    auto dropped = WebRequest::Get(server.Url("/late"));
    dropped->SendWebRequest();
    // The route is still holding its answer back here. Nothing is asserted afterwards: pumping for
    // 300 ms gives any queued callback the chance to run, and the test passes by getting through
    // it.
    dropped.reset();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < deadline) MainThreadDispatcher::Pump();
}

TEST_F(WebRequestTest, PostRawSendsItsBodyAndContentType) {
    std::string body = "{\"a\":1}";
    const auto* bytes = reinterpret_cast<const std::byte*>(body.data());
    // The pair of pointers covers body.size() bytes, 7 here, so the string's terminating null is
    // not sent.
    auto request = WebRequest::PostRaw(server.Url("/echo"), {bytes, bytes + body.size()}, "application/json");
    EXPECT_TRUE(request->hasUploadBody());
    request->SendWebRequest();
    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->text(), "POST application/json {\"a\":1}");
}

TEST_F(WebRequestTest, AFormPostSendsItsFieldsUrlEncodedInOrder) {
    WebForm form;
    // The value holds a space, "&" and "=" on purpose: unescaped, the last two would read as
    // separators between fields. The space must become %20, not "+", and "é" in the next field its
    // two UTF-8 bytes, %C3%A9.
    form.AddField("data", R"({"a":"x y&z=1"})");
    form.AddField("note", "é");
    auto request = WebRequest::Post(server.Url("/echo"), form);
    EXPECT_TRUE(request->hasUploadBody());
    request->SendWebRequest();
    ASSERT_TRUE(PumpUntilDone(*request));
    EXPECT_EQ(request->text(),
              "POST application/x-www-form-urlencoded data=%7B%22a%22%3A%22x%20y%26z%3D1%22%7D&note=%C3%A9");
}

TEST_F(WebRequestTest, SendingTwiceIsMisuse) {
    auto request = WebRequest::Get(server.Url("/ok"));
    request->SendWebRequest();
    // Catching by hand allows the message to be checked as well as the type. FAIL() ends the test
    // if the second send does not throw.
    try {
        request->SendWebRequest();
        FAIL() << "expected InvalidOperationError";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "WebRequest has already been sent");
    }
    // The refused second send must leave the first one running to its normal end.
    ASSERT_TRUE(PumpUntilDone(*request));
}

} // namespace
} // namespace platform
