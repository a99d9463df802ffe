/*
 * Destroys the component by passing *this; passing its game object would remove the whole object.
 */
#include "ui/views/TurnOffController.h"

#include "platform/engine/ObjectApi.h"

namespace game::views {

void TurnOffController::OnCreated() { platform::Destroy(*this); }

}  // namespace game::views
