#pragma once
// The live tutorial targets by reference key. Markers enter and leave it as
// they are shown, hidden, re-keyed and destroyed; the tutorial asks it whether
// a hint's target is on screen and where it is. Entries are weak: a marker
// destroyed without leaving reads as not available.
//
// It is a controller of the core's controllers manager (the tutorial takes it
// from there) and is served to scene objects through UiControllersLocator
// while it lives.

#include <map>
#include <string>

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
}

namespace game::general {

class ReferenceUIComponent;

class ReferenceController : public framework::ModellessSceneController {
    HF_TYPE_BODY(ReferenceController)
public:
    // The key is stored and its marker still exists.
    bool IsAvailable(const std::string& interactionTarget) const;
    // True stores the marker under its Key, replacing any other; false removes
    // the key only when it maps to this very marker.
    void SetActive(ReferenceUIComponent& target, bool state);
    // As SetActive(false) for a key the marker no longer carries.
    void Remove(const std::string& key, const ReferenceUIComponent& target);
    // The live marker under the key, or null.
    ReferenceUIComponent* Find(const std::string& interactionTarget) const;
    // The rect of the live marker under the key; KeyNotFoundError otherwise.
    platform::RectTransform& GetRect(const std::string& interactionTarget) const;

    void OnDestroy() override;

protected:
    void OnCreated() override;

private:
    std::map<std::string, platform::WeakRef<ReferenceUIComponent>> targets_;
};
HF_TYPE(ReferenceController, "Patterns.Scripts.TutorialSystem.ReferenceController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

}  // namespace game::general
