#pragma once
// The ids of the store orders whose grant the game has saved but which the
// store may still hold unconfirmed. Kept in the preferences store under
// "Services.Billing.DeliveredOrders" as a JSON array, written with the grant
// and committed by the same save, so that an order found again after a kill
// is granted only when its grant was not saved. Without a preferences store
// (tests of the service alone) the set lives in memory.

#include <set>
#include <string>
#include <vector>

namespace services {

class DeliveredOrders {
public:
    static constexpr const char* kKey = "Services.Billing.DeliveredOrders";

    // Reads what the preferences store holds; unreadable text is an empty set.
    void Load();
    bool Contains(const std::string& orderId) const { return ids_.contains(orderId); }
    // Written to the preferences store; the caller's next save commits it.
    void Add(const std::string& orderId);
    // Drops every id of `known` that `stillPending` no longer lists: the store
    // will not hand those orders out again.
    void Forget(const std::vector<std::string>& known, const std::vector<std::string>& stillPending);
    std::vector<std::string> Ids() const { return {ids_.begin(), ids_.end()}; }

private:
    void Write() const;
    std::set<std::string> ids_;
};

} // namespace services
