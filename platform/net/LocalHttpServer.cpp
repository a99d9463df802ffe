#include "platform/net/LocalHttpServer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/runtime/Errors.h"

namespace platform {

struct LocalHttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::string, Handler> routes;
    std::map<std::string, int> counts;
};

LocalHttpServer::LocalHttpServer() : impl_(std::make_unique<Impl>()) {
    auto serve = [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
        Handler handler;
        {
            std::lock_guard lock(impl->mutex);
            ++impl->counts[request.path];
            auto it = impl->routes.find(request.path);
            if (it != impl->routes.end()) handler = it->second;
        }
        if (!handler) {
            response.status = 404;
            response.set_content("Not Found", "text/plain");
            return;
        }
        std::string query;
        if (auto mark = request.target.find('?'); mark != std::string::npos) query = request.target.substr(mark + 1);
        std::string contentType = request.get_header_value("Content-Type");
        Reply reply = handler(Request{request.method, request.path, query, request.body, contentType});
        if (reply.delayMilliseconds > 0) {
            std::unique_lock lock(impl->mutex);
            impl->stopping.wait_for(lock, std::chrono::milliseconds(reply.delayMilliseconds),
                                    [impl] { return impl->stopped; });
        }
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    impl_->server.Get(".*", serve);
    impl_->server.Post(".*", serve);
}

LocalHttpServer::~LocalHttpServer() { Stop(); }

void LocalHttpServer::Route(std::string path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[std::move(path)] = std::move(handler);
}

void LocalHttpServer::Start() {
    if (impl_->thread.joinable()) throw InvalidOperationError("LocalHttpServer is already running");
    impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    if (impl_->port <= 0) throw InvalidOperationError("LocalHttpServer could not bind 127.0.0.1");
    impl_->thread = std::thread([impl = impl_.get()] { impl->server.listen_after_bind(); });
    // stop() only reaches a server whose accept loop has begun.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!impl_->server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LocalHttpServer::Stop() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopped = true;
    }
    impl_->stopping.notify_all();
    impl_->server.stop();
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
