#pragma once
// The tier table: which enemy tier each player level gives. It holds the
// default table until balance rows arrive; a table that has no row below
// level 1 (so that some level would have no tier), or no row at all, is
// refused with an error naming the table, the row and the field, and the table
// held before stays.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/Model.h"
#include "game/actors/spawning/SpawningRows.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class MobTierBalance : public framework::Model, public framework::IBalanceHandler<TierConfig> {
    HF_TYPE_BODY(MobTierBalance)
public:
    static constexpr const char* kTable = "game.TierConfig";

    MobTierBalance();
    const std::vector<TierConfig>& Config() const { return config_; }
    void InjectBalance(std::vector<TierConfig> collection) override;

    // The problems that refuse a table; none for a usable one.
    static std::vector<std::string> Problems(const std::vector<TierConfig>& rows);
    // The tier of the last row, in list order, whose MinLevel is below the level; none when no row is.
    static std::optional<std::int32_t> TierForLevel(const std::vector<TierConfig>& rows, std::int32_t level);

private:
    std::vector<TierConfig> config_;
};
HF_TYPE(MobTierBalance, "game.MobTierBalance", HF_BASES(framework::Model), .module = "Game")

} // namespace game
