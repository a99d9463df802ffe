#pragma once
// What the timed info popup shows: a header, a description that may change
// every second (it includes the time left), and how long the popup stays.

#include <string>

namespace game::hud {

class ITimedInfo {
public:
    virtual ~ITimedInfo() = default;
    virtual float Time() const = 0;  // seconds the popup stays open
    virtual std::string GenerateHeader() const = 0;
    virtual std::string GenerateDescription() const = 0;
};

} // namespace game::hud
