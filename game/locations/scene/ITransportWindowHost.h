#pragma once
// The window a vehicle's trigger opens: it lends the window the fuel items
// the vehicle keeps, and the window hands them back when it hides. The window
// itself lives with the screens; the trigger reaches it through this
// interface on its window's object.

#include <functional>

namespace game {

class TransportTrigger;

class ITransportWindowHost {
public:
    virtual ~ITransportWindowHost() = default;
    // Binds the window to the vehicle and takes its fuel items in.
    virtual void OpenTransport(TransportTrigger& opener) = 0;
    virtual bool IsOpenedBy(const TransportTrigger& trigger) const = 0;
    // Hands the fuel items back and forgets the vehicle.
    virtual void ReleaseTransport() = 0;
    // Runs the action with the lent items back in the vehicle's store.
    virtual void WithItemsInStore(const std::function<void()>& action) = 0;
};

}  // namespace game
