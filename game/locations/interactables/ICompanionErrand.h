#pragma once
// The companion's side of a "SendCompanion" use, as the location sees it: the
// companion is sent to the point and completes the use there. The companion
// service serves it; without one Current() is null.

#include "game/core/ServedInterface.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class InteractableObject;

class ICompanionErrand {
public:
    static ICompanionErrand* Current() { return ServedInterface<ICompanionErrand>::Current(); }
    // False when no companion body took the errand.
    virtual bool SendCompanion(InteractableObject& target, platform::Vector3 point) = 0;

protected:
    ~ICompanionErrand() = default;
    static void Serve(platform::Object* server) { ServedInterface<ICompanionErrand>::Serve(server); }
};

} // namespace game
