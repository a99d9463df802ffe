#pragma once
// Where the rewards controller sends each reward action: the game manager's
// currency, energy and experience, the bag through the item grant service, the
// mail box through the reward router, and the receivers other subsystems
// register in the controller registry. Tests put fakes behind the interface.
//
// GameRewardReceivers looks every receiver up on each use and keeps none, so
// a receiver that comes or goes between two grants is seen as it is now.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/manager/IBattlePassRewards.h"

namespace framework {
class ControllersManager;
}

namespace game {

class ItemAmount;

// Turns the rewarded ads off for good, found in the controller registry when
// the placement rewards provide it.
class IAdsDisabler {
public:
    virtual ~IAdsDisabler() = default;
    virtual void DisableAds() = 0;
};

class IRewardReceivers {
public:
    virtual ~IRewardReceivers() = default;

    // The catalogue's id of the item named so; none when no item has the name.
    virtual std::optional<std::uint32_t> FindItemId(std::string_view name) = 0;

    virtual void AddGold(std::int32_t count, const std::string& source) = 0;
    virtual void AddReanimators(std::int32_t count, const std::string& source) = 0;
    virtual void AddProvisions(std::int32_t count) = 0;
    virtual void ExtendBoost(std::int32_t seconds) = 0;
    virtual void AddEnergy(std::int32_t count, const std::string& source) = 0;
    virtual void ExtendInfiniteEnergy(std::int32_t seconds) = 0;
    // Puts up to count units into the bag; answers the units it took.
    virtual std::uint32_t AddToBag(std::uint32_t itemId, std::uint32_t count, const std::string& source) = 0;
    // Sends the item to the mail box (or keeps it waiting for one).
    virtual void AddToMail(std::uint32_t itemId, std::int32_t count) = 0;
    virtual bool CanAddItems(const std::vector<ItemAmount>& rows) = 0;
    virtual bool CanAddItem(const ItemAmount& row) = 0;

    // Null while the receiver is not registered.
    virtual IBattlePassRewards* BattlePass() = 0;
    virtual IAdsDisabler* AdsDisabler() = 0;
};

// The shipped game's receivers. Currencies, energy, boosts and provisions are
// paid once the game manager has loaded its saved progress (a grant before
// would be overwritten by that load): before, gold and revival kits wait in
// the reward router's saved list (as items 3 and 279, its meaning of those
// rows) and the other actions are refused with an error. Mail items go the
// same router, which keeps them until the mail box is linked.
class GameRewardReceivers final : public IRewardReceivers {
public:
    // The registry the battle pass and the ad switch are looked up in; may be null.
    explicit GameRewardReceivers(framework::ControllersManager* controllers = nullptr) : controllers_(controllers) {}
    void SetControllers(framework::ControllersManager* controllers) { controllers_ = controllers; }

    std::optional<std::uint32_t> FindItemId(std::string_view name) override;
    void AddGold(std::int32_t count, const std::string& source) override;
    void AddReanimators(std::int32_t count, const std::string& source) override;
    void AddProvisions(std::int32_t count) override;
    void ExtendBoost(std::int32_t seconds) override;
    void AddEnergy(std::int32_t count, const std::string& source) override;
    void ExtendInfiniteEnergy(std::int32_t seconds) override;
    std::uint32_t AddToBag(std::uint32_t itemId, std::uint32_t count, const std::string& source) override;
    void AddToMail(std::uint32_t itemId, std::int32_t count) override;
    bool CanAddItems(const std::vector<ItemAmount>& rows) override;
    bool CanAddItem(const ItemAmount& row) override;
    IBattlePassRewards* BattlePass() override;
    IAdsDisabler* AdsDisabler() override;

private:
    framework::ControllersManager* controllers_;
};

} // namespace game
