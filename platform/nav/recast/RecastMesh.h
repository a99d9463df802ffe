#pragma once
// The navigation backend over Recast/Detour (see detail/NavBackend.h): the
// files in this folder are the only ones that include Recast or Detour.

#include "platform/nav/detail/NavBackend.h"

namespace platform::detail {

// The table that bakes Recast/Detour meshes.
const nav_backend::Table& RecastBackend();

}  // namespace platform::detail
