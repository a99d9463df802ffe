#include "screens/inventory/rows/InventoryContextMenuRowUI.h"

#include "platform/ui/widgets/Button.h"
#include "ui/audio/AudioManager.h"

namespace game::inventory {

void InventoryContextMenuRowUI::OnPointerClick(platform::PointerEventData&) {
    // Played here rather than added to the button per click, which would
    // repeat the sound once more with every click.
    if (clickSound && clickSound->audioClip) audio::AudioManager::PlayClip(clickSound);
}

void InventoryContextMenuRowUI::ResetStateForPool() {
    if (platform::Button* target = button.Get()) target->onClick.RemoveAllListeners();
}

}  // namespace game::inventory
