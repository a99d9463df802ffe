/*
 * Logs one fixed message when the component's Start runs.
 */
#include "game/progression/tutorial/home/GameplayReady.h"

#include "platform/runtime/Log.h"

namespace game {

void GameplayReady::Start() { platform::Log::Info(kMessage, this); }

} // namespace game
