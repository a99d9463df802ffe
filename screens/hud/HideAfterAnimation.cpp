#include "screens/hud/HideAfterAnimation.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace ui {

void HideAfterAnimation::OnLevelUpShown() { GetGameObject().SetActive(false); }

void HideAfterAnimation::RegisterMessages() {
    platform::ComponentRegistry::RegisterMessage<HideAfterAnimation>("OnLevelUpShown",
                                                                     &HideAfterAnimation::OnLevelUpShown);
}

} // namespace ui
