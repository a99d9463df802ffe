#pragma once
// Raider state in PrefsStore, and the items raiders stole (kept in memory and
// stored as RaiderItems text, see RaiderItemsText).
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/manager/ISaveSection.h"
#include "game/core/manager/RaiderItemsText.h"
#include "platform/runtime/Event.h"

namespace game {

class GameManagerRaiderController : public SaveSection {
public:
    static constexpr const char* kItemsKey = "RaiderItems";
    static constexpr const char* kStatusKey = "RaiderStatus";
    static constexpr const char* kLocationCloseKey = "RaiderLocationClose";
    static constexpr const char* kComingKey = "RaideriesIsComming";
    static constexpr const char* kTimerKey = "SecondsTimerRaider";
    static constexpr const char* kAttackPassedKey = "isRaiderAttackPassed";

    using SaveSection::SaveSection;

    // Loads the stolen items from the stored text.
    void Init() override;

    std::string RaiderItems() const;
    std::int32_t RaiderStatus() const;
    void SetRaiderStatus(std::int32_t value);
    std::int32_t RaiderLocationClose() const;
    void SetRaiderLocationClose(std::int32_t value);
    std::string RaideriesIsComming() const;
    void SetRaidersComing(const std::string& value);
    float SecondsTimerRaider() const;
    void SetRaiderTimerSeconds(float value);
    bool MarkRaiderAttackPassed();

    const std::vector<RaiderItemRecord>& StolenItems() const { return stolen_; }
    // The raiders' loot, already converted to records by the inventory's
    // serializer. False without a game manager or while items are held;
    // otherwise keeps and stores them and tells whether any record exists.
    bool StoreStolenItems(const std::vector<RaiderItemRecord>& items);
    // Publishes HasBeenRaidedCondition(true) and forgets the stolen items.
    void ResetRaiders();

    platform::Event<std::int32_t> OnRaiderStatusChanged;

private:
    std::vector<RaiderItemRecord> stolen_;
};

} // namespace game
