#pragma once
// What an assembled vehicle's object offers the building mode: the transport
// trigger on it makes the vehicle the player's travel transport. The
// transport side implements it; a vehicle without one is skipped.
namespace game {

class IAssembledTransport {
public:
    virtual ~IAssembledTransport() = default;
    virtual void SelectAsTravelTransport() = 0;
};

} // namespace game
