// The JSON code of the battle pass's rows and saved records.
#include <algorithm>
#include <filesystem>  // before the balance headers, which use it

#include "framework/balance/BalanceRowType.h"
#include "framework/balance/import/TimeSpanJson.h"
#include "framework/state/SavedDataType.h"
#include "game/progression/battlepass/BattlePassRows.h"
#include "platform/codec/JsonRecord.h"

// The five tables are JSON arrays, so their code is instantiated for the whole vector;
// BattlePassesData is saved as a single object.
HF_JSON_INSTANTIATE(std::vector<game::BattlePassConfig>);
HF_JSON_INSTANTIATE(std::vector<game::BattlepassLevel>);
HF_JSON_INSTANTIATE(std::vector<game::BattlepassReward>);
HF_JSON_INSTANTIATE(std::vector<game::BattlePassIncentiveReward>);
HF_JSON_INSTANTIATE(std::vector<game::BattlePassMonsterConfig>);
HF_JSON_INSTANTIATE(game::BattlePassesData);

namespace game {

// The lookup before the push is what keeps a name from appearing twice: adding "gem" to a list
// holding "gem" returns false and leaves the list as it was.
bool AddMark(std::vector<std::string>& marks, const std::string& name) {
    if (HasMark(marks, name)) return false;
    marks.push_back(name);
    return true;
}

bool HasMark(const std::vector<std::string>& marks, const std::string& name) {
    // Exact, case-sensitive comparison from front to back; an empty list holds nothing.
    return std::find(marks.begin(), marks.end(), name) != marks.end();
}

// Covers the same five row types as the instantiations above.
void RegisterBattlePassBalanceTypes(framework::BalanceTypes& types) {
    types.Add<BattlePassConfig>();
    types.Add<BattlepassLevel>();
    types.Add<BattlepassReward>();
    types.Add<BattlePassIncentiveReward>();
    types.Add<BattlePassMonsterConfig>();
}

void RegisterBattlePassDataTypes(framework::SavedDataTypes& dataTypes) { dataTypes.Add<BattlePassesData>(); }

}  // namespace game
