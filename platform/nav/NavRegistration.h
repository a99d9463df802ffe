#pragma once
// Binds the navigation components to their scene-file type names and sets up
// the running engine's navigation world, so that surfaces of the scenes loaded
// from now on bake while they are staged. The composition root calls it at
// start-up.

namespace platform {

void RegisterNavComponents();

}  // namespace platform
