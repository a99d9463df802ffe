#pragma once
// The lookups of the blueprint catalogue, for the rest of the game: categories
// by id, blueprints by id, every category. A scene controller over the
// BlueprintModel; Instance() is the initialised catalogue of the running
// engine (null before its initialisation and after it goes).
//
// Lookups never throw: an unknown or doubled key gives null (see each).

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/core/manager/ILearnableBlueprintList.h"
#include "game/crafting/BlueprintModel.h"
#include "game/items/IBlueprintCategories.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class BlueprintCatalog : public framework::SceneController<BlueprintModel>,
                         public IBlueprintCategories,
                         public ILearnableBlueprintList {
    HF_TYPE_BODY(BlueprintCatalog)
public:
    ~BlueprintCatalog() override;

    static BlueprintCatalog* Instance();

    void Initialize() override;

    // The one category of the id (ordinal equality). None: null and a logged
    // exception; several: null, the error "categoryId <id>" and an exception.
    const ICraftingCategory* GetCategory(std::string_view categoryId) const;
    // The one blueprint of the id; none: null, silently; several: null and
    // "Multiple entity founded <id>" as an exception.
    const BlueprintEntity* GetBlueprint(std::int32_t blueprintId) const;
    // Every category in table order (the model's own list).
    const std::vector<const ICraftingCategory*>& GetCategories() const;

    // IBlueprintCategories
    std::vector<const BlueprintEntity*> CategoryBlueprints(std::string_view categoryId) const override;
    std::int32_t BlueprintLevel(const BlueprintEntity& blueprint) const override;
    std::string BlueprintName(const BlueprintEntity& blueprint) const override;
    // ILearnableBlueprintList
    std::vector<LearnableBlueprint> LearnableBlueprints() const override;

    void OnDestroy() override;

private:
    void Release();
};

HF_TYPE(BlueprintCatalog, "game.BlueprintCatalog", HF_BASES(framework::SceneController<BlueprintModel>),
        .module = "Game")

} // namespace game
