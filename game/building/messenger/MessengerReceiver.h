#pragma once
// Who a messenger handler belongs to, held weakly: the table keeps handlers
// until they are removed, so it must be able to tell a receiver that has gone
// without touching it. A scene object is watched through its liveness token,
// a plain object through a weak_ptr; a free function has no receiver and
// never expires.

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MessengerReceiver {
public:
    MessengerReceiver() = default;

    template <class R, std::enable_if_t<std::is_base_of_v<platform::Object, R>, int> = 0>
    static MessengerReceiver Of(R& receiver) {
        MessengerReceiver made;
        made.identity_ = static_cast<const void*>(&receiver);
        // A receiver flagged by Destroy counts as gone before it is freed.
        made.alive_ = [ref = platform::WeakRef<platform::Object>(&receiver)] {
            return !ref.Expired() && !platform::IsDestroyed(ref.Get());
        };
        return made;
    }

    template <class R>
    static MessengerReceiver Of(const std::shared_ptr<R>& receiver) {
        MessengerReceiver made;
        made.identity_ = static_cast<const void*>(receiver.get());
        made.alive_ = [weak = std::weak_ptr<R>(receiver)] { return !weak.expired(); };
        return made;
    }

    // Identity only: compares, never dereferenced.
    const void* Identity() const { return identity_; }
    bool Alive() const { return !alive_ || alive_(); }

private:
    const void* identity_ = nullptr;
    std::function<bool()> alive_;
};

} // namespace game
