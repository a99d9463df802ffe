/*
 * Switches a wall between its intact and wrecked models, and passes strikes to one rule shared by
 * all instances.
 */
#include "game/locations/raiders/WallModelSet.h"

namespace game {

namespace {
WallModelSet::StrikeRule& Rule() {
    static WallModelSet::StrikeRule rule;
    return rule;
}
} // namespace

void WallModelSet::SetStrikeRule(StrikeRule rule) { Rule() = std::move(rule); }

// Calling an empty std::function throws, so an unset rule is tested first and gives false.
bool WallModelSet::Strike(float damage) { return Rule() && Rule()(GetGameObject(), damage); }

void WallModelSet::ShowState(bool destroyed) {
    if (platform::GameObject* intact = intactModel.Get()) intact->SetActive(!destroyed);
    if (platform::GameObject* wreck = destroyedModel.Get()) wreck->SetActive(destroyed);
}

} // namespace game
