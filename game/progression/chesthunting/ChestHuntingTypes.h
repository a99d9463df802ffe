#pragma once
// The chest hunting's typed ids, the mission difficulties and the statuses of
// its chests, prize and missions. Ids keep the three kinds apart in code; the
// documents hold plain ints.

#include <cstdint>
#include <functional>
#include <ostream>

namespace game {

template <class Tag>
struct ChestHuntingId {
    constexpr ChestHuntingId(std::int32_t value = 0) : Value(value) {}  // NOLINT: converts from the stored int
    constexpr bool Equals(ChestHuntingId other) const { return Value == other.Value; }
    friend constexpr bool operator==(ChestHuntingId, ChestHuntingId) = default;
    friend std::ostream& operator<<(std::ostream& out, ChestHuntingId id) { return out << id.Value; }
    std::int32_t Value;
};

struct ChestIdTag {};
struct MissionIdTag {};
struct RewardIdTag {};
using ChestId = ChestHuntingId<ChestIdTag>;
using MissionId = ChestHuntingId<MissionIdTag>;
using RewardId = ChestHuntingId<RewardIdTag>;

enum class MissionDifficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2 };
enum class ChestStatus : std::int32_t { NotReady = 0, Ready = 1, RewardSent = 2 };
enum class PrizeStatus : std::int32_t { NotReady = 0, Ready = 1, RewardSent = 2 };
enum class MissionStatus : std::int32_t { NotReady = 0, Ready = 1, RewardTaken = 2 };

const char* DifficultyName(MissionDifficulty difficulty);

}  // namespace game

template <class Tag>
struct std::hash<game::ChestHuntingId<Tag>> {
    std::size_t operator()(game::ChestHuntingId<Tag> id) const noexcept { return std::hash<std::int32_t>()(id.Value); }
};
