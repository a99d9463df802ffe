#include "platform/net/LocalHttpServer.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/net/HttpModule.h"
#include "platform/runtime/Errors.h"

namespace platform {

// The transport server is made at Start, so that a server never started needs
// no HTTP module.
struct LocalHttpServer::Impl {
    const http_backend::Table* backend = nullptr;
    void* server = nullptr;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::string, Handler> routes;
    std::map<std::string, int> counts;

    ~Impl() {
        if (server) backend->destroyServer(server);
    }

    static void Serve(void* context, const Request& request, http_backend::ServerReply& response) {
        auto* impl = static_cast<Impl*>(context);
        Handler handler;
        {
            std::lock_guard lock(impl->mutex);
            ++impl->counts[request.path];
            auto it = impl->routes.find(request.path);
            if (it != impl->routes.end()) handler = it->second;
        }
        if (!handler) {
            response.status = 404;
            response.body = "Not Found";
            response.contentType = "text/plain";
            return;
        }
        Reply reply = handler(request);
        if (reply.delayMilliseconds > 0) {
            std::unique_lock lock(impl->mutex);
            impl->stopping.wait_for(lock, std::chrono::milliseconds(reply.delayMilliseconds),
                                    [impl] { return impl->stopped; });
        }
        response.status = reply.status;
        response.body = std::move(reply.body);
        response.contentType = std::move(reply.contentType);
    }
};

LocalHttpServer::LocalHttpServer() : impl_(std::make_unique<Impl>()) {}

LocalHttpServer::~LocalHttpServer() { Stop(); }

void LocalHttpServer::Route(std::string path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[std::move(path)] = std::move(handler);
}

void LocalHttpServer::Start() {
    if (impl_->thread.joinable()) throw InvalidOperationError("LocalHttpServer is already running");
    if (!impl_->server) {
        std::string error;
        impl_->backend = HttpModule::Get(error);
        if (!impl_->backend) throw InvalidOperationError("LocalHttpServer cannot start: " + error);
        impl_->server = impl_->backend->createServer(&Impl::Serve, impl_.get());
    }
    const http_backend::Table& backend = *impl_->backend;
    impl_->port = backend.bindServer(impl_->server, "127.0.0.1");
    if (impl_->port <= 0) throw InvalidOperationError("LocalHttpServer could not bind 127.0.0.1");
    impl_->thread = std::thread([&backend, server = impl_->server] { backend.listenServer(server); });
    // stop() only reaches a server whose accept loop has begun.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!backend.serverRunning(impl_->server) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LocalHttpServer::Stop() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopped = true;
    }
    impl_->stopping.notify_all();
    if (impl_->server) impl_->backend->stopServer(impl_->server);
    if (impl_->thread.joinable()) impl_->thread.join();
}

int LocalHttpServer::Port() const { return impl_->port; }

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

int LocalHttpServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->counts.find(path);
    return it == impl_->counts.end() ? 0 : it->second;
}

} // namespace platform
