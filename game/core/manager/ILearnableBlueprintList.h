#pragma once
// The blueprints a player learns with points, as the craft progress counts
// them: once per category that lists one, in table order, with the level that
// opens it, its price in points and whether its category is crafted on the
// player. The blueprint catalogue serves it in its engine; before the catalogue
// is up, Current() is null.

#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"

namespace game {

struct LearnableBlueprint {
    std::int32_t BlueprintId = 0;
    std::int32_t AccessLevel = 0;
    std::int32_t AccessPoints = 0;
    bool CraftedOnPlayer = false;
};

class ILearnableBlueprintList {
public:
    static ILearnableBlueprintList* Current() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<ILearnableBlueprintList>() : nullptr;
    }

    virtual std::vector<LearnableBlueprint> LearnableBlueprints() const = 0;

protected:
    ~ILearnableBlueprintList() = default;
};

} // namespace game
