#pragma once
// The messenger's table: event name to one ordered list of handlers of one
// signature. It lives in the running engine's state (every engine, and so
// every test fixture, starts with an empty one) rather than in process-wide
// statics. Handlers whose receiver has gone are dropped before a broadcast
// checks for listeners and are never handed out.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "game/building/messenger/MessengerErrors.h"
#include "game/building/messenger/MessengerHandler.h"

namespace game {

class EventMessengerTable {
public:
    // The running engine's table, made on first use; Find never makes one
    // (for removals while the engine is being torn down).
    static EventMessengerTable& Current();
    static EventMessengerTable* Find();

    MessengerMode DefaultMode() const { return MessengerMode::REQUIRE_LISTENER; }

    template <class Signature>
    void AddListener(std::string_view eventType, const MessengerHandler<Signature>& handler) {
        AddErased(eventType, typeid(Signature), handler.Empty() ? nullptr : std::make_shared<MessengerHandler<Signature>>(handler));
    }
    template <class Signature>
    void RemoveListener(std::string_view eventType, const MessengerHandler<Signature>& handler) {
        RemoveErased(eventType, typeid(Signature), handler);
    }

    void CheckBroadcast(std::string_view eventType, MessengerMode mode);

    // A copy of the living handlers, so handlers may change the table while
    // they are being called.
    template <class Signature>
    std::vector<std::shared_ptr<const MessengerHandler<Signature>>> GetHandlers(std::string_view eventType) const {
        std::vector<std::shared_ptr<const MessengerHandler<Signature>>> snapshot;
        for (const auto& handler : SnapshotErased(eventType, typeid(Signature)))
            snapshot.push_back(std::static_pointer_cast<const MessengerHandler<Signature>>(handler));
        return snapshot;
    }

    bool HasEntry(std::string_view eventType) const;

private:
    struct Entry {
        std::type_index signature{typeid(void)};
        std::vector<std::shared_ptr<const MessengerHandlerBase>> handlers;
    };

    void AddErased(std::string_view eventType, std::type_index signature, std::shared_ptr<const MessengerHandlerBase> handler);
    void RemoveErased(std::string_view eventType, std::type_index signature, const MessengerHandlerBase& handler);
    std::vector<std::shared_ptr<const MessengerHandlerBase>> SnapshotErased(std::string_view eventType,
                                                                            std::type_index signature) const;
    void DropDeadHandlers(std::string_view eventType);

    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace game
