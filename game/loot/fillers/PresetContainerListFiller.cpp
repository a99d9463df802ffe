#include "game/loot/fillers/PresetContainerListFiller.h"

#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

void PresetContainerListFiller::Awake() {
    if (BoxTrigger* box = container.Get()) ResetPresetCells(*box, items.size());
}

void PresetContainerListFiller::Start() {
    BoxTrigger* box = container.Get();
    if (!box) {
        platform::Log::Error("[PresetContainerListFiller] " + GetGameObject().Name() + " has no container to fill",
                             this);
        return;
    }
    // A restore may have put items in since the wake: they give way to the list.
    ResetPresetCells(*box, items.size());
    FillPresetCells(*box, items, GetGameObject().Name(), this);
}

} // namespace game
