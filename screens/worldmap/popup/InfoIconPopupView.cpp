/*
 * Switches the parts of one icon to match its state, skipping parts that are gone.
 */
#include "screens/worldmap/popup/InfoIconPopupView.h"

#include "platform/engine/GameObject.h"

namespace game::worldmap {
namespace {

void Show(const platform::WeakRef<platform::GameObject>& object, bool state) {
    if (platform::GameObject* live = object.Get()) live->SetActive(state);
}

} // namespace

void InfoIconPopupView::SetState(InfoIconState state) {
    state_ = state;
    Show(filled, state == InfoIconState::Active);
    // Unknown also keeps the background on, so the question mark appears over it.
    Show(background, state != InfoIconState::Active);
    Show(unknownText, state == InfoIconState::Unknown);
}

}  // namespace game::worldmap
