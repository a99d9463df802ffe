#include "game/actors/spawning/MobBalanceTable.h"

#include "platform/runtime/Log.h"

namespace game {

std::vector<std::string> MobBalanceTable::Problems(const std::vector<MobBalance>& rows) {
    std::vector<std::string> problems;
    std::unordered_map<std::int32_t, std::size_t> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [at, fresh] = seen.emplace(rows[i].Id, i);
        if (!fresh)
            problems.push_back(std::string(kTable) + " row " + std::to_string(i) + ", field Id: " +
                               std::to_string(rows[i].Id) + " repeats the id of row " + std::to_string(at->second));
    }
    return problems;
}

void MobBalanceTable::InjectBalance(std::vector<MobBalance> collection) {
    const std::vector<std::string> problems = Problems(collection);
    if (!problems.empty()) {
        std::string message = "[MobBalanceTable] The mob table is refused:";
        for (const std::string& problem : problems) message += "\n  " + problem;
        platform::Log::Error(message);
        return;
    }
    rows_ = std::move(collection);
    Initialize();
}

void MobBalanceTable::Initialize() {
    byId_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) byId_.emplace(rows_[i].Id, i);
}

const MobBalance* MobBalanceTable::Get(std::int32_t id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &rows_[it->second];
}

} // namespace game
