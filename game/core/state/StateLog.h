#pragma once
// The log of the state managers: plain, warning and error lines. StateLog
// writes them to the platform log.

#include <string_view>

namespace game {

class IStateLog {
public:
    virtual ~IStateLog() = default;
    virtual void Log(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
};

class StateLog final : public IStateLog {
public:
    void Log(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogError(std::string_view message) override;
};

} // namespace game
