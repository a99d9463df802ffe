#pragma once
// How keyboard and gamepad moves leave a selectable: to the nearest selectable
// in the direction of the move (Automatic; Horizontal and Vertical only along
// their axis), to the ones named (Explicit), or nowhere (None).

#include <unordered_map>

#include "platform/codec/Record.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

class Object;
class Selectable;

struct Navigation {
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

    Mode mode = Mode::Automatic;
    WeakRef<Selectable> selectOnUp;
    WeakRef<Selectable> selectOnDown;
    WeakRef<Selectable> selectOnLeft;
    WeakRef<Selectable> selectOnRight;

    // Instantiate: the named selectables inside the copied subtree become their copies.
    void CopyRemapped(const Navigation& from, const std::unordered_map<const Object*, Object*>& remap);
};

HF_RECORD(Navigation, mode, selectOnUp, selectOnDown, selectOnLeft, selectOnRight)

}  // namespace platform
