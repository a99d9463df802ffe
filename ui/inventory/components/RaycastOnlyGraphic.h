#pragma once
// An invisible touch target: a graphic that takes the pointer but whose mesh
// is always empty, so nothing of it is drawn.

#include "platform/runtime/TypeInfo.h"
#include "platform/ui/Graphic.h"

namespace game::inventory {

class RaycastOnlyGraphic : public platform::Graphic {
    HF_TYPE_BODY(RaycastOnlyGraphic)
public:
    bool BuildsMesh() const override { return false; }
};
HF_TYPE(RaycastOnlyGraphic, "Survival.Inventory.UI.RaycastOnlyGraphic", HF_BASES(platform::Graphic), .module = "Game")

}  // namespace game::inventory
