#pragma once
// A small HTTP server on 127.0.0.1 for tests and local tools: it binds a free
// port (port 0), answers GET and POST requests from handlers by path, and counts what it
// was asked. The server runs on its own thread; handlers run on its workers.
//
//   LocalHttpServer server;
//   server.Route("/api/datetime", [](const auto&) { return LocalHttpServer::Reply{200, "\"...\""}; });
//   server.Start();
//   std::string url = server.Url("/api/datetime");
//
// A reply may ask to be delayed; Stop (and the destructor) cut such delays
// short, so a test never waits for an answer it no longer needs.

#include <functional>
#include <memory>
#include <string>

namespace platform {

class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        int delayMilliseconds = 0;
    };
    struct Request {
        std::string method;  // "GET" or "POST"
        std::string path;
        std::string query;  // the raw text after '?', empty when none
        std::string body;
        std::string contentType;
    };
    using Handler = std::function<Reply(const Request&)>;

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Routes may be set before or after Start; a later route for a path replaces
    // the earlier one. Unrouted paths answer 404.
    void Route(std::string path, Handler handler);
    // Binds 127.0.0.1 on a free port and starts serving. Throws
    // InvalidOperationError when the socket cannot be bound.
    void Start();
    void Stop();

    int Port() const;
    // "http://127.0.0.1:<port>" followed by path.
    std::string Url(const std::string& path) const;
    // Requests received for path so far (answered or not). Thread-safe.
    int RequestCount(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
