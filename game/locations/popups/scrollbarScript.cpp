/*
 * Sizes a scroll bar's handle at Start, and after each enable runs a short routine that activates
 * the content and sizes the handle again.
 */
#include "game/locations/popups/scrollbarScript.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Scrollbar.h"

namespace game {

void scrollbarScript::SizeHandle() {
    if (platform::Scrollbar* bar = scrollbar.Get()) bar->SetSize(kHandleSize);
}

void scrollbarScript::Start() { SizeHandle(); }

void scrollbarScript::OnEnable() { StartRoutine(ShowContent()); }

platform::Routine scrollbarScript::ShowContent() {
    const platform::WeakRef<scrollbarScript> self(this);
    co_await platform::WaitSeconds(kEnableDelay);
    if (!self.Get()) co_return;
    if (platform::GameObject* shown = content.Get()) shown->SetActive(true);
    // Whatever size the bar took on during the wait is overwritten here.
    SizeHandle();
}

} // namespace game
