#pragma once
// Shared helpers of the service-layer tests: a fixture that drives the main
// thread by hand (a tick source and dispatcher pumps stand in for frames), a
// service whose outcomes a test scripts, and a manual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/LocalHttpServer.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TypeInfo.h"
#include "services/core/IUpdateNotifier.h"
#include "services/core/Service.h"
#include "services/time/ITimeServiceBehaviour.h"

namespace services::testing {

// A server on 127.0.0.1 that answers one path with whatever the test scripted
// last (200 with an empty body until then) and keeps the last request it saw.
// Start in SetUp, Stop in TearDown; Stop also forgets the addresses plain http
// was allowed to.
class ScriptedEndpoint {
public:
    explicit ScriptedEndpoint(std::string path) : path_(std::move(path)) {}

    void Start() {
        server.Route(path_, [this](const platform::LocalHttpServer::Request& request) {
            std::lock_guard lock(mutex_);
            last_ = request;
            return reply_;
        });
        server.Start();
    }
    void Stop() {
        server.Stop();
        platform::WebRequest::ClearPlainHttpAllowList();
    }
    void Answer(int status, std::string body, int delayMilliseconds = 0) {
        std::lock_guard lock(mutex_);
        reply_ = platform::LocalHttpServer::Reply{status, std::move(body), "text/plain", delayMilliseconds};
    }
    std::string Url() const { return server.Url(path_); }
    platform::LocalHttpServer::Request LastRequest() {
        std::lock_guard lock(mutex_);
        return last_;
    }

    platform::LocalHttpServer server;

private:
    std::string path_;
    std::mutex mutex_;
    platform::LocalHttpServer::Reply reply_;
    platform::LocalHttpServer::Request last_;
};

// A frame clock the test moves by hand.
class ManualFrameClock : public FrameClock {
public:
    double realtime = 100.0;
    float delta = 0.0f;
    double RealtimeSinceStartup() const override { return realtime; }
    float UnscaledDeltaTime() const override { return delta; }
};

// How one initialisation of a ScriptedService ends.
enum class Outcome { Succeed, Fail, Throw, StayInitializing };

// A service that records each Initialize in a shared list and ends as the
// script says; the last outcome repeats. With `held`, an initialisation waits
// until Release() before it ends.
class ScriptedService : public Service {
    HF_TYPE_BODY(ScriptedService)
public:
    ScriptedService() = default;
    ScriptedService(std::string name, bool necessary, std::vector<Outcome> script, std::vector<std::string>* calls)
        : name_(std::move(name)), necessary_(necessary), script_(script.begin(), script.end()), calls_(calls) {}

    bool held = false;
    int initializeCount = 0;
    std::function<void()> onInitialize;  // runs at the start of each Initialize

    platform::Task<bool> Initialize() override {
        ++initializeCount;
        if (onInitialize) onInitialize();
        if (calls_) calls_->push_back(name_);
        SetState(ServiceState::Initialization);
        Outcome outcome = script_.empty() ? Outcome::Succeed : script_.front();
        if (script_.size() > 1) script_.pop_front();
        if (held) {
            gate_.emplace();
            co_await gate_->GetTask();
        }
        if (outcome == Outcome::Throw) throw platform::InvalidOperationError(name_ + " broke");
        if (outcome == Outcome::Succeed) SetState(ServiceState::Success);
        if (outcome == Outcome::Fail) SetState(ServiceState::Failed);
        co_return State() == ServiceState::Success;
    }
    void Release() {
        if (gate_) {
            auto gate = std::move(*gate_);
            gate_.reset();
            gate.TrySetResult();
        }
    }
    bool Waiting() const { return gate_.has_value(); }

    std::string ShortName() const override { return name_; }
    std::string ToString() const override { return "Tests.Services." + name_; }
    using Service::SetState;

protected:
    bool IsNecessaryByDefault() const override { return necessary_; }

private:
    std::string name_ = "Scripted";
    bool necessary_ = false;
    std::deque<Outcome> script_;
    std::vector<std::string>* calls_ = nullptr;
    std::optional<platform::TaskCompletionSource<void>> gate_;
};

HF_TYPE(ScriptedService, "Tests.Services.ScriptedService", HF_BASES(Service), .module = "Tests")

// Captures the log, owns the main thread and fails a test on errors it did not
// announce with ExpectError.
class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() : capture_(log, true) {
        platform::MainThreadDispatcher::SetMainThread();
        platform::MainThreadDispatcher::Clear();
    }
    ~ServicesTest() override { platform::MainThreadDispatcher::Clear(); }

    void TearDown() override {
        for (const auto& entry : log.Errors()) {
            bool expected = std::any_of(expected_.begin(), expected_.end(), [&](const std::string& text) {
                return entry.message.find(text) != std::string::npos;
            });
            EXPECT_TRUE(expected) << "unexpected error: " << entry.message;
        }
    }
    void ExpectError(std::string text) { expected_.push_back(std::move(text)); }

    // One frame: the per-frame tick, then the dispatch phase.
    void Frame() {
        frames.Invoke();
        platform::MainThreadDispatcher::Pump();
    }
    // Steps until done() holds, a millisecond apart, for work that waits on a
    // worker thread (a count of steps passes in milliseconds on an idle thread
    // and says nothing of a busy machine); false when ten seconds pass first.
    static bool StepsUntil(const std::function<bool()>& done, const std::function<void()>& step) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool FramesUntil(const std::function<bool()>& done) {
        return StepsUntil(done, [this] { Frame(); });
    }
    int CountLog(const std::string& text) const {
        int count = 0;
        for (const auto& entry : log.Entries()) count += entry.message.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    platform::MemoryLogSink log;
    EditorUpdateNotifier frames;

private:
    platform::ScopedLogSink capture_;
    std::vector<std::string> expected_;
};

} // namespace services::testing
