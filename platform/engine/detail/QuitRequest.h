#pragma once
// Game code's quit (Application::Quit): asked inside a frame it waits for the
// end of that frame, so no object is destroyed under the handler that asked.
// Between frames it quits at once.

namespace platform {
class Engine;
}

namespace platform::detail {

void RequestEngineQuit(Engine& engine);

}  // namespace platform::detail
