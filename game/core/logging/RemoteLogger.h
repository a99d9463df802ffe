#pragma once
// Sends the game's log lines to a web-script endpoint, as GET requests whose
// query parameter "p" holds up to kBatch lines joined by "____". One request
// is in flight at a time; a failed batch is dropped, never retried.
//
// Nothing leaves the machine unless asked: the endpoint is the setting
// "endpoint" of settings/remote_log.json, shipped empty, and it must be an
// https address or a plain http one on a loopback host (127.0.0.1, localhost,
// [::1]); any other is reported once and the logger stays off. The queue holds
// at most queueLimit lines: past it the oldest line is dropped and counted.
//
// It survives scene loads. Log lines may come from any thread; the queue is
// guarded, and requests are made and read on the main thread.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class WebRequest;
struct LogEntry;
} // namespace platform

namespace game {

class RemoteLogger : public platform::Behaviour {
    HF_TYPE_BODY(RemoteLogger)
public:
    static constexpr std::size_t kBatch = 10;
    static constexpr const char* kSettingsFile = "remote_log.json";
    static constexpr const char* kSeparator = "____";

    RemoteLogger();
    ~RemoteLogger() override;

    // Scene setting: the most lines kept waiting.
    std::int32_t queueLimit = 500;

    // Letters and digits stay, a space becomes "+", every other byte of the
    // UTF-8 text becomes "%" and two lowercase hex digits.
    static std::string Encode(std::string_view text);
    // endpoint + "?p=" + the encoded lines joined by the separator.
    static std::string RequestAddress(std::string_view endpoint, const std::vector<std::string>& lines);
    // Empty when the endpoint may be used, else why not.
    static std::string EndpointProblem(std::string_view endpoint);

    const std::string& Endpoint() const { return endpoint_; }
    bool Active() const { return active_; }
    bool Sending() const { return request_ != nullptr; }
    const std::string& LastRequestAddress() const { return lastRequest_; }
    std::size_t Queued() const;
    std::uint64_t Dropped() const;

    // Replaces the endpoint setting (tests, tools); an unusable one turns the logger off.
    void SetEndpoint(std::string endpoint);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLogMessage(const platform::LogEntry& entry);
    void Listen(bool on);

    std::string endpoint_;
    bool active_ = false;
    bool listening_ = false;
    mutable std::mutex mutex_;
    std::deque<std::string> queue_;
    std::uint64_t dropped_ = 0;
    std::unique_ptr<platform::WebRequest> request_;
    std::string lastRequest_;
};
HF_TYPE(RemoteLogger, "Survival.Services.RemoteLogger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RemoteLogger, queueLimit)

} // namespace game
