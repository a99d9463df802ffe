#pragma once
// What the craft progress reads of one blueprint: its name (the key of the
// checked set), its id, the level that opens it and its price in points.

#include <cstdint>
#include <string>

namespace game {

class ILearnableBlueprint {
public:
    virtual std::string GetName() const = 0;
    virtual std::int32_t LearnedId() const = 0;
    virtual std::int32_t AccessLevel() const = 0;
    virtual std::int32_t AccessPoints() const = 0;

protected:
    ~ILearnableBlueprint() = default;
};

} // namespace game
