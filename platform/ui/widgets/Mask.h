#pragma once
// Masks clip their subtree to their own rectangle: what lies outside is neither
// drawn nor hit by the pointer. Mask clips to its graphic (and may hide that
// graphic); RectMask2D clips to the rectangle alone, and also keeps a list of
// clippables: graphics below a nested canvas that register to stay clipped by it.

#include <algorithm>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Mask : public Behaviour {
    HF_TYPE_BODY(Mask)
public:
    bool showMaskGraphic = true;
};

HF_TYPE(Mask, "Platform.UI.Mask", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(Mask, showMaskGraphic)

class RectMask2D : public Behaviour {
    HF_TYPE_BODY(RectMask2D)
public:
    // Adding one already registered changes nothing; removing one never added too.
    void AddClippable(Graphic& clippable) {
        if (!IsClipping(clippable)) clippables_.emplace_back(&clippable);
    }
    void RemoveClippable(const Graphic& clippable) {
        std::erase_if(clippables_, [&](const WeakRef<Graphic>& slot) { return slot.Get() == &clippable; });
    }
    bool IsClipping(const Graphic& clippable) const {
        return std::any_of(clippables_.begin(), clippables_.end(),
                           [&](const WeakRef<Graphic>& slot) { return slot.Get() == &clippable; });
    }

private:
    std::vector<WeakRef<Graphic>> clippables_;
};

HF_TYPE(RectMask2D, "Platform.UI.RectMask2D", HF_BASES(Behaviour), .module = "Platform")

}  // namespace platform
