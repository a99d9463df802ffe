#pragma once
// The hint bubble of a mini-tutorial step: a text panel, an arrow pointing at
// the target and an optional hand, placed beside the target by ShowAt.

#include "game/core/events/TutorialHighlightEvents.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"

namespace game::hud {

class TutorialBubble : public platform::Behaviour {
    HF_TYPE_BODY(TutorialBubble)
public:
    // Scene settings.
    platform::WeakRef<platform::RectTransform> textPanel;
    platform::WeakRef<platform::RectTransform> arrow;
    platform::WeakRef<platform::Localize> text;
    platform::WeakRef<platform::RectTransform> hand;

    // Moves the bubble onto the target (keeping its own depth) and lays out
    // its parts by the step's args.
    void ShowAt(const platform::Transform& target, const TutorialBubbleArgs& args);
};
HF_TYPE(TutorialBubble, "Survival.Tutorial.TutorialBubble", HF_BASES(platform::Behaviour), .module = "Screens")
HF_RECORD(TutorialBubble, textPanel, arrow, text, hand)

} // namespace game::hud
