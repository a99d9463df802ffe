/*
 * Passes each strike to one rule shared by all walls, built empty on first use and replaceable
 * through SetStrikeRule.
 */
#include "game/actors/spawning/waves/WallModelSet.h"

#include "platform/engine/GameObject.h"

namespace game {

namespace {
WallModelSet::StrikeRule& Rule() {
    static WallModelSet::StrikeRule rule;
    return rule;
}
} // namespace

void WallModelSet::SetStrikeRule(StrikeRule rule) { Rule() = std::move(rule); }

bool WallModelSet::Strike(float damage) { return Rule() && Rule()(GetGameObject(), damage); }

} // namespace game
