#pragma once
// The mob stats of every kind and tier, by row id. A table with a repeated id
// is refused whole, with an error naming the table, the rows and the field.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/Model.h"
#include "game/actors/spawning/SpawningRows.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class MobBalanceTable : public framework::Model, public framework::IBalanceHandler<MobBalance> {
    HF_TYPE_BODY(MobBalanceTable)
public:
    static constexpr const char* kTable = "game.MobConfig";

    void InjectBalance(std::vector<MobBalance> collection) override;
    // Builds the id index (also done by InjectBalance).
    void Initialize() override;
    // The row, or null.
    const MobBalance* Get(std::int32_t id) const;
    const std::vector<MobBalance>& Rows() const { return rows_; }

    static std::vector<std::string> Problems(const std::vector<MobBalance>& rows);

private:
    std::vector<MobBalance> rows_;
    std::unordered_map<std::int32_t, std::size_t> byId_;
};
HF_TYPE(MobBalanceTable, "game.MobBalanceTable", HF_BASES(framework::Model), .module = "Game")

} // namespace game
