#pragma once
// One hint on screen: an arrow and a message box attached to the target
// element. SetData makes the hint a child of the target and lays it out: the
// arrow's turn R moves both pivots to the side the arrow points away from
// (top centre at 0 degrees, (0, 0.5) at 90, bottom centre at 180); the arrow
// sits at R(-ArrowOffset) less its own size along the pointing direction, the
// message box at R(-MessageOffset).
//
// Fields of the hint template: "root" (the object shown and hidden), "arrow"
// and "messageBox" (rects), "messageText" (a localised text), and
// "anchoredPosition" (the hint's place inside its target).

#include "game/progression/tutorial/TutorialViewData.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"

namespace game::tutorial {

class TutorialView : public platform::Behaviour {
    HF_TYPE_BODY(TutorialView)
public:
    platform::WeakRef<platform::GameObject> root;
    platform::RectTransform* arrow = nullptr;
    platform::RectTransform* messageBox = nullptr;
    platform::Localize* messageText = nullptr;
    platform::Vector2 anchoredPosition;

    // Shows or hides the root object (nothing without one).
    void SetActive(bool state);
    void SetData(const TutorialViewData& data);
    // Lays the hint out again from the data it was last given.
    void ReInit() { SetData(data_); }
    const TutorialViewData& Data() const { return data_; }
    platform::RectTransform* RectTransform();

private:
    TutorialViewData data_;
};
HF_TYPE(TutorialView, "Patterns.Scripts.TutorialSystem.TutorialView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TutorialView, root, arrow, messageBox, messageText, anchoredPosition)

}  // namespace game::tutorial
