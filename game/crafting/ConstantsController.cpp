/*
 * Copies the scene's default rows into name and value pairs for the model, or does nothing without
 * a model.
 */
#include "game/crafting/ConstantsController.h"

namespace game {

void ConstantsController::Inject() {
    ConstantsModel* model = GetModel();
    if (!model) return;
    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(defaults.size());
    for (const ConstantConfig& row : defaults) pairs.emplace_back(row.Name, row.Value);
    model->SetDefaults(std::move(pairs));
}

} // namespace game
