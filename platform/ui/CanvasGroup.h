#pragma once
// Alpha, interactivity and raycast blocking for a whole subtree. Groups above
// count too, up to and including one that ignores its parents' groups.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"

namespace platform {

class GameObject;

class CanvasGroup : public Behaviour {
    HF_TYPE_BODY(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    // Over the enabled groups on the object and above it.
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    // The product of the groups' alphas.
    static float CombinedAlpha(const GameObject& object);
};

HF_TYPE(CanvasGroup, "Platform.UI.CanvasGroup", HF_BASES(Behaviour), .module = "Platform")
HF_RECORD(CanvasGroup, alpha, interactable, blocksRaycasts, ignoreParentGroups)

}  // namespace platform
