#include "ui/general/TessaryLogger.h"

#include "platform/runtime/Log.h"

namespace game::general {
namespace {

bool Below(int bound) { return static_cast<int>(TessaryLogger::logLevel) < bound; }

}  // namespace

void TessaryLogger::LogVerbose(std::string_view message, const platform::Object* context) {
    if (Below(1)) platform::Log::Info(message, context);
}

void TessaryLogger::Log(std::string_view message, const platform::Object* context) {
    if (Below(2)) platform::Log::Info(message, context);
}

void TessaryLogger::LogWarning(std::string_view message, const platform::Object* context) {
    if (Below(3)) platform::Log::Warning(message, context);
}

void TessaryLogger::LogError(std::string_view message, const platform::Object* context) {
    if (Below(4)) platform::Log::Error(message, context);
}

}  // namespace game::general
