/*
 * Writes a text to the info log with the name of the object it was shown at, ignoring both flags.
 */
#include "game/actors/companions/FloatingTextLog.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

void FloatingTextLog::Show(const platform::Transform& at, const std::string& text, bool /*sneaking*/,
                           bool /*player*/) {
    platform::Log::Info("[FloatingText] " + text + " at " + at.GetGameObject().Name());
}

} // namespace game
