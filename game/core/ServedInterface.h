#pragma once
// The one object that serves interface I to the code before it in the build
// order (a location's root, its interaction component): held weakly, so a
// destroyed server reads as none.

#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"

namespace game {

template <class I>
class ServedInterface {
public:
    static I* Current() { return dynamic_cast<I*>(Server().Get()); }
    static void Serve(platform::Object* server) { Server() = server; }

private:
    static platform::WeakRef<platform::Object>& Server() {
        static platform::WeakRef<platform::Object> server;
        return server;
    }
};

} // namespace game
