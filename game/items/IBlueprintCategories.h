#pragma once
// The blueprints of a crafting category, as the inventory manager's building
// lookups read them: by category id in table order, with each one's level and
// name. The blueprint catalogue serves it in its engine; before the catalogue
// is up, Current() is null.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"

namespace game {

class BlueprintEntity;

class IBlueprintCategories {
public:
    static IBlueprintCategories* Current() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<IBlueprintCategories>() : nullptr;
    }

    // Empty for an unknown category (the catalogue logs it).
    virtual std::vector<const BlueprintEntity*> CategoryBlueprints(std::string_view categoryId) const = 0;
    virtual std::int32_t BlueprintLevel(const BlueprintEntity& blueprint) const = 0;
    virtual std::string BlueprintName(const BlueprintEntity& blueprint) const = 0;

protected:
    ~IBlueprintCategories() = default;
};

} // namespace game
