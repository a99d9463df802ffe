/*
 * Scans the rows linearly; a returned pointer holds only until InjectBalance replaces the table.
 */
#include "game/progression/battlepass/BattlePassMonsterModel.h"

namespace game {

const BattlePassMonsterConfig* BattlePassMonsterModel::FindByMobId(std::int32_t mobId) const {
    for (const BattlePassMonsterConfig& row : rows_)
        if (row.MobId == mobId) return &row;
    return nullptr;
}

}  // namespace game
