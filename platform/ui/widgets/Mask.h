#pragma once
// Masks clip their subtree to their own rectangle: what lies outside is neither
// drawn nor hit by the pointer. Mask clips to its graphic (and may hide that
// graphic); RectMask2D clips to the rectangle alone.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"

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
};

HF_TYPE(RectMask2D, "Platform.UI.RectMask2D", HF_BASES(Behaviour), .module = "Platform")

}  // namespace platform
