// The HTTP transport module: the only code that touches the HTTP library. It is
// built as hollowfield-http.so and opened by HttpModule on first use.

#include <httplib.h>

#include <exception>

#include "platform/net/HttpBackend.h"

namespace {

using namespace platform::http_backend;

void* CreateClient(const ClientRequest& request) {
    auto* client = new httplib::Client(request.origin);
    if (request.verifyCertificate) client->enable_server_certificate_verification(true);
    // Each phase gets the full allowance, so with 30 seconds a request may wait 30 to connect and
    // up to 30 again for the answer.
    client->set_connection_timeout(request.timeoutSeconds, 0);
    client->set_read_timeout(request.timeoutSeconds, 0);
    client->set_write_timeout(request.timeoutSeconds, 0);
    client->set_keep_alive(false);
    return client;
}

void Send(void* handle, const ClientRequest& request, ClientResponse& response) {
    auto& client = *static_cast<httplib::Client*>(handle);
    try {
        httplib::Headers headers;
        for (const auto& [name, value] : request.headers) headers.emplace(name, value);
        // The lambda is called at once, so that each way of sending yields the one result checked
        // below.
        httplib::Result result = [&] {
            if (request.method == "POST") return client.Post(request.path, headers, request.body, request.contentType);
            if (!request.withBody) return client.Get(request.path, headers);
            httplib::Request custom;
            custom.method = request.method;
            custom.path = request.path;
            custom.headers = headers;
            custom.body = request.body;
            // Content-Type is not among request.headers by contract, so adding it here does not
            // send it twice.
            custom.set_header("Content-Type", request.contentType);
            return client.send(custom);
        }();
        if (!result) {
            auto error = result.error();
            // A failure while reading the answer is reported as Timeout, like a connect that ran
            // out of time; errorText stays unset for both.
            if (error == httplib::Error::Read || error == httplib::Error::ConnectionTimeout) {
                response.error = ClientError::Timeout;
            } else if (error == httplib::Error::Connection) {
                response.error = ClientError::Connection;
            } else {
                response.error = ClientError::Other;
                response.errorText = httplib::to_string(error);
            }
            return;
        }
        // None means only that an answer arrived: a 404 ends up here too, with its code in status.
        response.error = ClientError::None;
        response.status = result->status;
        response.reason = result->reason;
        response.body = result->body;
    } catch (const std::exception& error) {
        response.error = ClientError::Other;
        response.errorText = error.what();
    }
}

void StopClient(void* client) { static_cast<httplib::Client*>(client)->stop(); }
// No Send may still be running on the client when it is deleted.
void DestroyClient(void* client) { delete static_cast<httplib::Client*>(client); }

void* CreateServer(ServeFunction serve, void* context) {
    auto* server = new httplib::Server();
    // Only the context pointer is captured, so what it points to must stay valid while requests
    // can arrive. Worker threads may run the handler at the same time.
    auto handler = [serve, context](const httplib::Request& request, httplib::Response& response) {
        std::string query;
        // The query is cut from the raw target, still percent-encoded: "/a?x=1&y=2" gives
        // "x=1&y=2", and a target without "?" gives an empty string.
        if (auto mark = request.target.find('?'); mark != std::string::npos) query = request.target.substr(mark + 1);
        platform::LocalHttpServer::Request forwarded{request.method, request.path, query, request.body,
                                                     request.get_header_value("Content-Type")};
        ServerReply reply;
        serve(context, forwarded, reply);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    // The pattern matches every path, leaving routing to serve; a PUT or DELETE does not reach it.
    server->Get(".*", handler);
    server->Post(".*", handler);
    return server;
}

int BindServer(void* server, const char* host) { return static_cast<httplib::Server*>(server)->bind_to_any_port(host); }
// Needs a successful BindServer first, as it listens on the socket bound there.
void ListenServer(void* server) { static_cast<httplib::Server*>(server)->listen_after_bind(); }
bool ServerRunning(void* server) { return static_cast<httplib::Server*>(server)->is_running(); }
void StopServer(void* server) { static_cast<httplib::Server*>(server)->stop(); }
void DestroyServer(void* server) { delete static_cast<httplib::Server*>(server); }

// Filled by position, so the order must follow Table. Several entries share the type void
// (*)(void*), and swapping two of those would still compile.
constexpr Table kTable{kVersion,      CreateClient, Send,          StopClient, DestroyClient, CreateServer,
                       BindServer,    ListenServer, ServerRunning, StopServer, DestroyServer};

} // namespace

// The name must match kEntryName, which is looked up as a string; C linkage keeps it unmangled and
// the visibility attribute keeps it exported.
extern "C" __attribute__((visibility("default"))) const Table* hollowfield_http_backend() { return &kTable; }
