#pragma once
// The bag as the receiver of a vehicle's returned bottles and drawn
// canisters. A unit that does not fit is refused and the refusal handed to
// `onFull` (the window's collection-full notice).

#include <cstdint>
#include <functional>
#include <string>

#include "game/actors/mechanisms/TransportFuel.h"

namespace game {

class InventoryManager;

class InventoryFuelReceiver : public ITransportItemReceiver {
public:
    explicit InventoryFuelReceiver(InventoryManager& inventory, std::function<void(std::uint32_t)> onFull = {})
        : inventory_(inventory), onFull_(std::move(onFull)) {}
    bool CanReceive(std::uint32_t itemId) override;
    void Receive(std::uint32_t itemId, const std::string& source) override;

private:
    InventoryManager& inventory_;
    std::function<void(std::uint32_t)> onFull_;
};

}  // namespace game
