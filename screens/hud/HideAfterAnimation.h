#pragma once
// Hides its object when its animation sends "OnLevelUpShown": the level-up
// banner's animation ends by hiding it.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace ui {

class HideAfterAnimation : public platform::Behaviour {
    HF_TYPE_BODY(HideAfterAnimation)
public:
    void OnLevelUpShown();
    static void RegisterMessages();
};
HF_TYPE(HideAfterAnimation, "Scripts.LvlUpPopup.HideAfterAnimation", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace ui
