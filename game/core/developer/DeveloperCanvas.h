#pragma once
// The root of the developer tools in a scene. Its panel is authored hidden, so
// none of the tools under it wakes on its own: in a developer's run
// (DeveloperMode) the canvas lays the panel's rows out top to bottom, one
// above the other with `space` between them, and shows the panel; in any
// other run it removes its whole object, and with it every cheat.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace game {

class DeveloperCanvas : public platform::Behaviour {
    HF_TYPE_BODY(DeveloperCanvas)
public:
    platform::WeakRef<platform::RectTransform> panel;
    std::vector<platform::WeakRef<platform::RectTransform>> rows;
    float space = 4.0f;

    // Places the rows in the panel's rectangle, equal heights, the first at the top.
    void LayOutRows();

protected:
    void Awake() override;
};
HF_TYPE(DeveloperCanvas, "Developer.DeveloperCanvas", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DeveloperCanvas, panel, rows, space)

} // namespace game
