/*
 * Brackets a per-frame spin between a saved and a restored local rotation.
 */
#include "game/crafting/effects/TurningObject.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

void TurningObject::OnEnable() { enabledRotation_ = GetTransform().LocalRotation(); }

// Scaled by the frame time: at the default speed a frame of 0.02 seconds turns 1.8 degrees about
// z.
void TurningObject::Update() { GetTransform().Rotate(rotationSpeed * platform::Time::deltaTime()); }

void TurningObject::OnDisable() { GetTransform().SetLocalRotation(enabledRotation_); }

} // namespace game
