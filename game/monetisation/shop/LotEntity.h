#pragma once
// The run-time object of one lot that views bind to: a copy of its row, its
// option ids, the lots that lock it, and a view of the saved purchase entries
// (the model's map, which outlives the entity). A change of any lock lot
// re-raises Changed of this lot. The purchase controller owns every entity and
// destroys them together; lock lots never form a cycle (the controller leaves
// such a lock out when it builds them).

#include <cstdint>
#include <map>
#include <vector>

#include "game/monetisation/shop/ShopRows.h"
#include "platform/runtime/Event.h"

namespace game {

class LotEntity {
public:
    LotEntity(LotConfig config, const std::map<std::int32_t, LotData>& datas, std::vector<std::int32_t> optionIds,
              std::vector<LotEntity*> lockLots);
    LotEntity(const LotEntity&) = delete;
    LotEntity& operator=(const LotEntity&) = delete;

    const LotConfig& Config() const { return config_; }
    std::int32_t LotId() const { return config_.LotId; }
    // The saved entry of the lot; the model creates one for every configured lot.
    const LotData& Data() const { return datas_.at(config_.LotId); }
    bool IsUnlimited() const { return config_.PurchaseLimit < 0; }
    const std::vector<std::int32_t>& PurchaseOptionIds() const { return optionIds_; }
    const std::vector<LotEntity*>& LockLots() const { return lockLots_; }

    void RaiseChanged() { Changed.Invoke(*this); }

    platform::Event<LotEntity&> Changed{platform::EventErrorPolicy::LogAndContinue};

private:
    LotConfig config_;
    const std::map<std::int32_t, LotData>& datas_;
    std::vector<std::int32_t> optionIds_;
    std::vector<LotEntity*> lockLots_;
    std::vector<platform::Connection> lockChanges_;
};

} // namespace game
