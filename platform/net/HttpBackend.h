#pragma once
// The narrow table through which platform/net reaches its HTTP transport.
//
// The transport lives in a module of its own (hollowfield-http.so, built in
// this tree), because the HTTP library brings TLS, compression and their
// initialisation with it: a program that never sends a request never loads
// them. HttpModule opens the module on first use and asks its one exported
// function, kEntryName, for this table.
//
// The table is plain function pointers over opaque handles. The structs passed
// through it hold standard-library types: the module is only ever built in the
// same tree, with the same compiler and flags, and kVersion is bumped whenever
// anything here changes.

#include <string>
#include <utility>
#include <vector>

#include "platform/net/LocalHttpServer.h"

namespace platform::http_backend {

inline constexpr int kVersion = 1;
inline constexpr const char* kEntryName = "hollowfield_http_backend";

struct ClientRequest {
    std::string origin;  // "scheme://host:port"
    bool verifyCertificate = false;
    int timeoutSeconds = 30;
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;  // Content-Type goes in contentType
    bool withBody = false;
    std::string body;
    std::string contentType;
};

enum class ClientError { None, Connection, Timeout, Other };

struct ClientResponse {
    ClientError error = ClientError::Other;
    std::string errorText;  // for ClientError::Other
    int status = 0;
    std::string reason;
    std::string body;
};

struct ServerReply {
    int status = 200;
    std::string body;
    std::string contentType;
};

// Called on the server's worker threads for every request.
using ServeFunction = void (*)(void* context, const LocalHttpServer::Request& request, ServerReply& reply);

struct Table {
    int version;
    // A client for the request's origin, timeouts and certificate check.
    void* (*createClient)(const ClientRequest& request);
    // Blocks until the answer, an error or stopClient; never throws.
    void (*send)(void* client, const ClientRequest& request, ClientResponse& response);
    // Thread-safe: cuts a running send short.
    void (*stopClient)(void* client);
    void (*destroyClient)(void* client);

    void* (*createServer)(ServeFunction serve, void* context);
    // Binds a free port on host; the port, or 0 or less on failure.
    int (*bindServer)(void* server, const char* host);
    // Serves until stopServer; run on a thread of its own.
    void (*listenServer)(void* server);
    bool (*serverRunning)(void* server);
    void (*stopServer)(void* server);
    void (*destroyServer)(void* server);
};

using EntryFunction = const Table* (*)();

} // namespace platform::http_backend
