#pragma once
// The three clock sources of the time service.
//
// Local reads the device's local wall clock. Standard and Shared ask the
// trusted-time endpoint once per initialisation (an HTTP GET whose body is an
// ISO 8601 "o" date-time, optionally in double quotes) and then carry the
// server's reading forward, five seconds behind it, on the real-time clock
// rather than the device's wall clock, so that changing the device clock
// after start-up cannot move the trusted time. Without a successful answer
// they read the device clock. Standard uses the internet service the manager
// built; Shared looks it up at the moment of each request.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/time/ITimeServiceBehaviour.h"

namespace services {

class InternetService;

// The device's local reading in the time line's milliseconds.
std::int64_t DeviceLocalMs();

class LocalTimeServiceBehaviour : public ITimeServiceBehaviour {
public:
    std::int64_t GetTime() override { return DeviceLocalMs(); }
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
    std::string_view Id() const override { return "Local"; }
};

class ServerTimeServiceBehaviour : public ITimeServiceBehaviour {
public:
    static constexpr std::int64_t kBehindServerMs = 5000;

    ServerTimeServiceBehaviour(std::string url, int timeoutSeconds) : url_(std::move(url)), timeoutSeconds_(timeoutSeconds) {}
    ~ServerTimeServiceBehaviour() override { *alive_ = false; }

    std::int64_t GetTime() override;
    platform::Task<bool> Initialize() override;
    void Inject(ServicesManager& servicesManager, const FrameClock& clock) override;

    const std::string& Url() const { return url_; }
    // Parses the endpoint's answer: "o" text, bare or in double quotes, moved
    // to the device's local line when it carries a zone.
    static std::optional<std::int64_t> ParseServerMs(std::string_view body);

protected:
    virtual InternetService* InternetForRequest() = 0;
    ServicesManager* manager_ = nullptr;

private:
    std::string url_;
    int timeoutSeconds_;
    const FrameClock* clock_ = nullptr;
    // Set by a successful answer: the server's reading minus 5 s, and the
    // real-time clock when the request began.
    std::optional<std::int64_t> anchorMs_;
    double anchorRealtime_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for a request still running
};

class StandardTimeServiceBehaviour : public ServerTimeServiceBehaviour {
public:
    using ServerTimeServiceBehaviour::ServerTimeServiceBehaviour;
    std::string_view Id() const override { return "Standard"; }
    void Inject(ServicesManager& servicesManager, const FrameClock& clock) override;

protected:
    InternetService* InternetForRequest() override { return internet_; }

private:
    InternetService* internet_ = nullptr;
};

class SharedTimeServiceBehaviour : public ServerTimeServiceBehaviour {
public:
    using ServerTimeServiceBehaviour::ServerTimeServiceBehaviour;
    std::string_view Id() const override { return "Shared"; }

protected:
    InternetService* InternetForRequest() override;
};

// A behaviour for a settings id; null for an unknown id.
std::unique_ptr<ITimeServiceBehaviour> MakeTimeServiceBehaviour(std::string_view id, std::string url,
                                                                int timeoutSeconds);

} // namespace services
