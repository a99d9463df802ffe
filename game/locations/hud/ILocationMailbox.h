#pragma once
// What the location HUD's mail button needs of the mailbox: opening it. The
// mailbox's state controller serves it while it lives; elsewhere Current() is
// null and the button does nothing.

#include "game/core/ServedInterface.h"

namespace game {

class ILocationMailbox {
public:
    static ILocationMailbox* Current() { return ServedInterface<ILocationMailbox>::Current(); }

    virtual void OpenMailbox() = 0;

protected:
    ~ILocationMailbox() = default;
    static void Serve(platform::Object* server) { ServedInterface<ILocationMailbox>::Serve(server); }
};

} // namespace game
