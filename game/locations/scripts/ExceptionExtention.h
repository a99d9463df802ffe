#pragma once
// Surfaces an error that its caller caught and went on from: the report is
// raised one frame later inside a routine of the single instance, so the
// engine logs it as an unhandled error (and the crash reporting sees it)
// while the caller carries on. The instance is made on first use on a new
// unnamed object that survives scene loads, so a pending report is not lost
// with the scene that made it.

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

// The error a report raises: the separator line, the caller's message and the
// caught error's description; the caught error is kept as the inner error.
class ReportedError : public std::runtime_error {
public:
    ReportedError(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    const std::exception_ptr& Inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

class ExceptionExtention : public platform::Behaviour {
    HF_TYPE_BODY(ExceptionExtention)
public:
    static constexpr const char* kSeparator = "_______________________________";

    ~ExceptionExtention() override;

    // The single instance, made when there is none.
    static ExceptionExtention& Instance();
    // Returns at once; the error is raised in the next frame.
    static void Report(const std::string& message, const std::exception& error);

    // The text of the raised error.
    static std::string Describe(const std::string& message, const std::exception& error);

protected:
    void Awake() override;

private:
    platform::Routine RaiseNextFrame(std::string text, std::exception_ptr inner);

    static platform::WeakRef<ExceptionExtention> instance_;
};
HF_TYPE(ExceptionExtention, "Survival.Locations.ExceptionExtention", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ExceptionExtention)

} // namespace game
