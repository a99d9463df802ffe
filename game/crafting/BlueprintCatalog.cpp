#include "game/crafting/BlueprintCatalog.h"

#include "platform/engine/Engine.h"

namespace game {

BlueprintCatalog::~BlueprintCatalog() { Release(); }

BlueprintCatalog* BlueprintCatalog::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<BlueprintCatalog>() : nullptr;
}

void BlueprintCatalog::Initialize() { platform::Engine::Current().SetInstance<BlueprintCatalog>(this); }

void BlueprintCatalog::OnDestroy() { Release(); }

void BlueprintCatalog::Release() {
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<BlueprintCatalog>() == this) engine->SetInstance<BlueprintCatalog>(nullptr);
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

} // namespace game
