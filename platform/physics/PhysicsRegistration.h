#pragma once
// Binds the physics components to their scene-file type names (the running
// engine's ComponentRegistry). The composition root calls it at start-up.

namespace platform {

void RegisterPhysicsComponents();

}  // namespace platform
