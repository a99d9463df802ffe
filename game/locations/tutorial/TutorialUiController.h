#pragma once
// A tutorial panel's pages, driven by the panel's own button and animation
// bindings: HideAll hides every object of `objectsToHide`, ShowNext shows the
// next object of `objectsToShow`. Past the last one ShowNext does nothing.

#include <cstddef>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game {

class TutorialUiController : public platform::Behaviour {
    HF_TYPE_BODY(TutorialUiController)
public:
    // Scene settings.
    std::vector<platform::WeakRef<platform::GameObject>> objectsToShow;
    std::vector<platform::WeakRef<platform::GameObject>> objectsToHide;
    int nextIndex = 0;

    void HideAll();
    void ShowNext();
};
HF_TYPE(TutorialUiController, "Survival.Tutorial.TutorialUiController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(TutorialUiController, objectsToShow, objectsToHide, nextIndex)

} // namespace game
