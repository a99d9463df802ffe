#include "platform/net/Ping.h"

#include <chrono>

#include "platform/engine/Engine.h"

namespace platform {

namespace {

struct ScriptState {
    std::mutex mutex;
    std::map<std::string, PingAnswer> answers;
    PingAnswer fallback;
    std::vector<std::string> sent;
    std::function<double()> clock;
};

ScriptState& Script() {
    static ScriptState state;
    return state;
}

double EngineRealtime() {
    if (auto* engine = Engine::CurrentOrNull()) return engine->GetTime().RealtimeSinceStartup();
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void PingScript::Set(const std::string& address, PingAnswer answer) {
    std::lock_guard lock(Script().mutex);
    Script().answers[address] = answer;
}

void PingScript::SetDefault(PingAnswer answer) {
    std::lock_guard lock(Script().mutex);
    Script().fallback = answer;
}

void PingScript::Reset() {
    std::lock_guard lock(Script().mutex);
    Script().answers.clear();
    Script().fallback = PingAnswer{};
    Script().sent.clear();
    Script().clock = nullptr;
}

std::vector<std::string> PingScript::Sent() {
    std::lock_guard lock(Script().mutex);
    return Script().sent;
}

void PingScript::SetClock(std::function<double()> clock) {
    std::lock_guard lock(Script().mutex);
    Script().clock = std::move(clock);
}

double PingScript::Now() {
    std::function<double()> clock;
    {
        std::lock_guard lock(Script().mutex);
        clock = Script().clock;
    }
    return clock ? clock() : EngineRealtime();
}

PingAnswer PingScript::Begin(const std::string& address) {
    std::lock_guard lock(Script().mutex);
    Script().sent.push_back(address);
    auto it = Script().answers.find(address);
    return it == Script().answers.end() ? Script().fallback : it->second;
}

Ping::Ping(std::string address) : address_(std::move(address)) {
    answer_ = PingScript::Begin(address_);
    start_ = PingScript::Now();
}

bool Ping::isDone() const {
    if (answer_.never) return false;
    return (PingScript::Now() - start_) * 1000.0 + 1e-6 >= answer_.afterMs;  // float seconds, whole ms
}

int Ping::time() const { return isDone() ? answer_.timeMs : -1; }

}  // namespace platform
