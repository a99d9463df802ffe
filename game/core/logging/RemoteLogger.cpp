#include "game/core/logging/RemoteLogger.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "[RemoteLogger] ";

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The host of an http address: up to the port, path or query.
std::string_view HostOf(std::string_view rest) {
    if (StartsWith(rest, "[")) {
        const std::size_t close = rest.find(']');
        return close == std::string_view::npos ? rest : rest.substr(0, close + 1);
    }
    return rest.substr(0, rest.find_first_of(":/?#"));
}

std::string ReadEndpointSetting() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    if (!engine) return {};
    const auto path = engine->Options().contentDir / "settings" / RemoteLogger::kSettingsFile;
    std::ifstream file(path);
    if (!file) return {};
    try {
        const nlohmann::json settings = nlohmann::json::parse(file);
        return settings.value("endpoint", std::string());
    } catch (const std::exception& error) {
        platform::Log::Error(std::string(kTag) + path.string() + " does not read (" + error.what() +
                             "): the remote log stays off");
        return {};
    }
}

} // namespace

RemoteLogger::RemoteLogger() = default;
RemoteLogger::~RemoteLogger() = default;

std::string RemoteLogger::Encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')) {
            out += c;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

std::string RemoteLogger::RequestAddress(std::string_view endpoint, const std::vector<std::string>& lines) {
    std::string address(endpoint);
    address += "?p=";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) address += kSeparator;
        address += Encode(lines[i]);
    }
    return address;
}

std::string RemoteLogger::EndpointProblem(std::string_view endpoint) {
    if (endpoint.empty()) return "no endpoint is set";
    if (StartsWith(endpoint, "https://") && endpoint.size() > 8) return {};
    if (StartsWith(endpoint, "http://")) {
        const std::string_view host = HostOf(endpoint.substr(7));
        if (host == "127.0.0.1" || host == "localhost" || host == "[::1]") return {};
        return "plain http goes only to a loopback address";
    }
    return "the endpoint is neither https nor http";
}

void RemoteLogger::SetEndpoint(std::string endpoint) {
    Listen(false);
    endpoint_ = std::move(endpoint);
    const std::string problem = EndpointProblem(endpoint_);
    active_ = problem.empty();
    if (!active_) {
        // An empty setting is the shipped state, not a fault.
        if (!endpoint_.empty())
            platform::Log::Warning(std::string(kTag) + "The endpoint \"" + endpoint_ + "\" is refused: " + problem +
                                   "; the remote log stays off");
        return;
    }
    if (StartsWith(endpoint_, "http://")) platform::WebRequest::AllowPlainHttp(endpoint_);
    if (IsActiveAndEnabled()) Listen(true);
}

void RemoteLogger::Awake() {
    platform::DontDestroyOnLoad(GetGameObject());
    SetEndpoint(ReadEndpointSetting());
}

void RemoteLogger::OnEnable() { Listen(active_); }

void RemoteLogger::OnDisable() { Listen(false); }

void RemoteLogger::OnDestroy() {
    Listen(false);
    request_.reset();
}

void RemoteLogger::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    const platform::Delegate<void(const platform::LogEntry&)> listener(this, &RemoteLogger::OnLogMessage);
    if (on)
        platform::Log::OnMessage().Add(listener);
    else
        platform::Log::OnMessage().Remove(listener);
}

void RemoteLogger::OnLogMessage(const platform::LogEntry& entry) {
    const std::size_t limit = queueLimit > 0 ? static_cast<std::size_t>(queueLimit) : 1;
    std::lock_guard lock(mutex_);
    queue_.push_back(entry.message);
    while (queue_.size() > limit) {
        queue_.pop_front();
        ++dropped_;
    }
}

std::size_t RemoteLogger::Queued() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

std::uint64_t RemoteLogger::Dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

void RemoteLogger::Update() {
    // The result and any error are ignored: the next batch may go.
    if (request_ && request_->isDone()) request_.reset();
    if (request_ || !active_) return;
    std::vector<std::string> batch;
    {
        std::lock_guard lock(mutex_);
        while (!queue_.empty() && batch.size() < kBatch) {
            batch.push_back(std::move(queue_.front()));
            queue_.pop_front();
        }
    }
    if (batch.empty()) return;
    lastRequest_ = RequestAddress(endpoint_, batch);
    request_ = platform::WebRequest::Get(lastRequest_);
    request_->SendWebRequest();
}

} // namespace game
