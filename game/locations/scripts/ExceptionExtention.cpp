#include "game/locations/scripts/ExceptionExtention.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace game {

platform::WeakRef<ExceptionExtention> ExceptionExtention::instance_;

ExceptionExtention::~ExceptionExtention() {
    if (instance_.Get() == this) instance_.Reset();
}

void ExceptionExtention::Awake() {
    if (!instance_.Get()) instance_ = this;
}

ExceptionExtention& ExceptionExtention::Instance() {
    if (ExceptionExtention* existing = instance_.Get()) return *existing;
    platform::GameObject& go = platform::GameObject::Create("");
    platform::DontDestroyOnLoad(go);
    ExceptionExtention& created = go.AddComponent<ExceptionExtention>();
    instance_ = &created;
    return created;
}

std::string ExceptionExtention::Describe(const std::string& message, const std::exception& error) {
    // Our errors carry no stack trace: their description stands in for it.
    return std::string(kSeparator) + "\n" + message + "\n" + error.what();
}

void ExceptionExtention::Report(const std::string& message, const std::exception& error) {
    ExceptionExtention& reporter = Instance();
    // The caught error may not outlive the caller: its description is kept.
    std::exception_ptr inner;
    try {
        throw std::runtime_error(error.what());
    } catch (...) {
        inner = std::current_exception();
    }
    reporter.StartRoutine(reporter.RaiseNextFrame(Describe(message, error), std::move(inner)));
}

platform::Routine ExceptionExtention::RaiseNextFrame(std::string text, std::exception_ptr inner) {
    co_await platform::NextFrame();
    // Ends the routine; the engine logs it as an unhandled error.
    throw ReportedError(text, std::move(inner));
}

} // namespace game
