#pragma once
// The statistics look-ups the repair and craft tasks make when they start: the
// repair count of a target, a crafting bench's highest level and the crafted
// count of an item at a bench. The game reads its stores (GameTaskStatistics);
// TaskStatisticsTable is a plain table that tests fill.

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace game {

class ITaskStatistics {
public:
    static constexpr const char* kAllBenches = "ALL_BENCHES";
    virtual ~ITaskStatistics() = default;
    virtual std::int32_t RepairedCount(const std::string& itemId) const = 0;
    virtual std::int32_t BenchLevel(const std::string& workbenchId) const = 0;
    // kAllBenches holds the total over every bench.
    virtual std::int32_t GetCrafted(const std::string& workbenchId, std::uint32_t itemId) const = 0;
};

class TaskStatisticsTable final : public ITaskStatistics {
public:
    std::map<std::string, std::int32_t> repaired;
    std::map<std::string, std::int32_t> benchLevels;
    std::map<std::pair<std::string, std::uint32_t>, std::int32_t> crafted;

    std::int32_t RepairedCount(const std::string& itemId) const override { return Read(repaired, itemId); }
    std::int32_t BenchLevel(const std::string& workbenchId) const override { return Read(benchLevels, workbenchId); }
    std::int32_t GetCrafted(const std::string& workbenchId, std::uint32_t itemId) const override {
        return Read(crafted, std::make_pair(workbenchId, itemId));
    }

private:
    template <class M, class K>
    static std::int32_t Read(const M& map, const K& key) {
        auto it = map.find(key);
        return it == map.end() ? 0 : it->second;
    }
};

} // namespace game
