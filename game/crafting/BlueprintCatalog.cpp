#include "game/crafting/BlueprintCatalog.h"

#include "platform/engine/Engine.h"

namespace game {

BlueprintCatalog::~BlueprintCatalog() { Release(); }

BlueprintCatalog* BlueprintCatalog::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<BlueprintCatalog>() : nullptr;
}

void BlueprintCatalog::Initialize() {
    platform::Engine& engine = platform::Engine::Current();
    engine.SetInstance<BlueprintCatalog>(this);
    engine.SetInstance<IBlueprintCategories>(this);
    engine.SetInstance<ILearnableBlueprintList>(this);
}

void BlueprintCatalog::OnDestroy() { Release(); }

void BlueprintCatalog::Release() {
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<BlueprintCatalog>() == this) {
            engine->SetInstance<BlueprintCatalog>(nullptr);
            engine->SetInstance<IBlueprintCategories>(nullptr);
            engine->SetInstance<ILearnableBlueprintList>(nullptr);
        }
}

const ICraftingCategory* BlueprintCatalog::GetCategory(std::string_view categoryId) const {
    return GetModel() ? GetModel()->GetCategory(categoryId) : nullptr;
}

const BlueprintEntity* BlueprintCatalog::GetBlueprint(std::int32_t blueprintId) const {
    return GetModel() ? GetModel()->GetBlueprint(blueprintId) : nullptr;
}

const std::vector<const ICraftingCategory*>& BlueprintCatalog::GetCategories() const {
    static const std::vector<const ICraftingCategory*> kNone;
    return GetModel() ? GetModel()->GetCategories() : kNone;
}

std::vector<const BlueprintEntity*> BlueprintCatalog::CategoryBlueprints(std::string_view categoryId) const {
    const ICraftingCategory* category = GetCategory(categoryId);
    return category ? category->Blueprints().Entities : std::vector<const BlueprintEntity*>{};
}

std::int32_t BlueprintCatalog::BlueprintLevel(const BlueprintEntity& blueprint) const {
    return blueprint.Config().Level;
}

std::string BlueprintCatalog::BlueprintName(const BlueprintEntity& blueprint) const { return blueprint.GetName(); }

std::vector<LearnableBlueprint> BlueprintCatalog::LearnableBlueprints() const {
    std::vector<LearnableBlueprint> learnable;
    for (const ICraftingCategory* category : GetCategories())
        for (const BlueprintEntity* blueprint : category->Blueprints().Entities) {
            const CraftingBlueprintConfig& b = blueprint->Config();
            if (!b.PlayerLearnedBlueprint) continue;
            learnable.push_back({b.BlueprintId, b.AccessLevel, b.AccessPoints, category->Config().IsCraftInHero});
        }
    return learnable;
}

} // namespace game
