#pragma once
// The key-value cloud behaviours. None stores anything on this platform:
// - AndroidCloudBehaviour is connected while the authentication manager has
//   the player authorized; a save signed out only warns, one signed in goes
//   nowhere (no store is reachable);
// - DummyCloudBehaviour is always connected and ignores every call;
// - TimeoutCloudBehaviour drops a pending key after 5 s of real time ("Time
//   Out"); nothing makes a key pending.
// None raises OnStateChanged, and no load ever calls back.

#include <map>
#include <string>
#include <vector>

#include "services/cloud/INativeCloudBehaviour.h"

namespace services {

class AuthenticationManagerService;
class FrameClock;

// The shared part: the state-changed listeners and the encodings of texts and numbers.
class NativeCloudBehaviourBase : public INativeCloudBehaviour {
public:
    platform::Connection AddOnStateChanged(std::function<void(bool)> handler) override {
        return onStateChanged_.Connect(std::move(handler));
    }
    void LoadData(const std::string&, std::function<void(const CloudEntry&)>) override {}

    static std::vector<std::uint8_t> Encode(const std::string& text);
    // The number's four bytes in this machine's order.
    static std::vector<std::uint8_t> Encode(std::int32_t number);

protected:
    platform::Event<bool> onStateChanged_{platform::EventErrorPolicy::LogAndContinue};
};

class AndroidCloudBehaviour : public NativeCloudBehaviourBase {
public:
    static constexpr const char* kNotConnected = "[AndroidCloudBehaviour] Try Save. Not connected.";

    explicit AndroidCloudBehaviour(AuthenticationManagerService* authProvider) : authProvider_(authProvider) {}

    bool IsBusy() override { return !pending_.empty(); }
    bool IsConnected() const override;
    bool IsSignedIn() const { return IsConnected(); }
    void SaveData(const std::string& saveKey, const std::string& data) override { SaveData(saveKey, Encode(data)); }
    void SaveData(const std::string& saveKey, std::int32_t data) override { SaveData(saveKey, Encode(data)); }
    void SaveData(const std::string& saveKey, const std::vector<std::uint8_t>& data) override;
    void FetchSnapshots(const std::string&, int) {}

private:
    AuthenticationManagerService* authProvider_;
    std::vector<std::string> pending_;
};

class DummyCloudBehaviour : public NativeCloudBehaviourBase {
public:
    bool IsBusy() override { return false; }
    bool IsConnected() const override { return true; }
    void SaveData(const std::string&, const std::string&) override {}
    void SaveData(const std::string&, std::int32_t) override {}
    void SaveData(const std::string&, const std::vector<std::uint8_t>&) override {}
};

class TimeoutCloudBehaviour : public NativeCloudBehaviourBase {
public:
    static constexpr double kTimeoutSeconds = 5.0;

    // The real time comes from the clock when given, else from the engine.
    explicit TimeoutCloudBehaviour(const FrameClock* clock = nullptr) : clock_(clock) {}

    // Drops the expired keys first.
    bool IsBusy() override;
    bool IsConnected() const override { return true; }
    void SaveData(const std::string&, const std::string& data) override { (void)Encode(data); }
    void SaveData(const std::string&, std::int32_t data) override { (void)Encode(data); }
    void SaveData(const std::string&, const std::vector<std::uint8_t>&) override {}

private:
    double Realtime() const;
    const FrameClock* clock_;
    std::map<std::string, double> pending_;  // key -> real time it began
};

} // namespace services
