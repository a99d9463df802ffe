#pragma once
// Stopping a tween the caller keeps a handle to.

#include <type_traits>

#include "platform/runtime/WeakRef.h"
#include "platform/tween/Tween.h"

namespace game {

struct TweenUtils {
    // Kills the tween without completing it (its value stays where it is and
    // OnComplete is not called) when the handle still reaches one; the handle is
    // cleared in every case.
    template <class T>
        requires std::is_base_of_v<platform::Tween, T>
    static void KillTween(platform::WeakRef<T>& tween) {
        if (T* live = tween.Get()) live->Kill(false);
        tween.Reset();
    }
};

}  // namespace game
