#pragma once
// The trader's refresh date and offered blueprint, and the scavenger's shop.
//
// GetTraderState("Trader") reads the seconds since the trader's date: more than
// a day gives 1 (refresh due), less than 12 hours 2, between the two -1, and
// exactly 12 or 24 hours 0; any other name gives 0. A date in the future (the
// clock went back) is reset to now first. A fresh game treats the trader as
// refreshed a day ago.
//
// Nothing is stored while the time service has no reading: its 0 would stand
// for a date in 1901 and be kept.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/core/manager/ISaveSection.h"

namespace game {

class GameManagerNpcController final : public SaveSection {
public:
    static constexpr const char* kTraderName = "Trader";
    static constexpr const char* kTraderDateKey = "TraderDat";
    static constexpr const char* kTraderBlueprintKey = "TraderBlueprintID";
    static constexpr const char* kScavengerShopKey = "ScavengerShop";
    static constexpr std::int32_t kHalfDaySeconds = 43'200;
    static constexpr std::int32_t kDaySeconds = 86'400;

    // now: the current whole seconds since 1970; the time helpers' clock unless given.
    explicit GameManagerNpcController(GameManager* manager, framework::EventManager* bus = nullptr,
                                      std::function<std::int32_t()> now = {});

    std::int32_t GetTraderState(const std::string& traderName);
    void SetTrader(const std::string& name, std::int32_t blueprintId);
    // A uniform pick among the trader's blueprint ids (0 when there are none).
    void PickTraderBlueprint(const std::string& name, const std::vector<std::int32_t>& traderBlueprints);
    void Refresh() {}

    std::int32_t TraderDate() const { return traderDate_; }
    std::int32_t TraderBlueprintId() const { return traderBlueprintId_; }
    const std::map<std::int32_t, std::int32_t>& ScavengerDictionary() const { return scavenger_; }
    std::string ScavengerShop() const;
    void SetScavengerShop(const std::string& value);

    void Init() override;

private:
    std::int32_t Now() const;

    std::function<std::int32_t()> now_;
    std::int32_t traderDate_ = 0;
    std::int32_t traderBlueprintId_ = 0;
    std::map<std::int32_t, std::int32_t> scavenger_;
};

} // namespace game
