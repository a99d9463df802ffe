/*
 * Decides whether the base box is due its starting kit, and puts it in. Start passes a chain of
 * checks, from stored record to tutorial flag, box and existing contents, and each can end it
 * early. Fill can also be called on its own with a box and a kit; it makes the cells, creates the
 * items and returns how many were made. The tutorial flag is touched by Start alone.
 */
#include "game/loot/fillers/StarterBoxFiller.h"

#include <algorithm>
#include <exception>
#include <string>

#include "game/core/GameCore.h"
#include "game/core/state/TutorialManager.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemController.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/fillers/PresetItems.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace game {

std::uint32_t StarterBoxFiller::Fill(BoxTrigger& box, const StarterBoxItems& kit, const platform::Object* context) {
    ItemController* catalogue = ItemController::Controller();
    if (!catalogue) {
        platform::Log::Error("[StarterBoxFiller] found no item catalogue", context);
        return 0;
    }
    // The larger of the two counts: MaxCells 10 with 12 entries gives 12 cells, and a negative
    // MaxCells counts as 0. The loop below relies on this, as it indexes filled by entry without a
    // bounds check.
    const std::size_t cells = std::max<std::size_t>(static_cast<std::size_t>(std::max(box.MaxCells, 0)), kit.items.size());
    ResetPresetCells(box, cells);
    ItemCells filled = box.Items();
    std::uint32_t made = 0;
    for (std::size_t i = 0; i < kit.items.size(); ++i) {
        const StarterBoxItem& entry = kit.items[i];
        // A failed entry leaves its cell empty and is not counted in made; the next entry keeps
        // its own index.
        try {
            InventoryItemBase& item = catalogue->InstantiateItemView(entry.Id);
            // A Count of 0, the field's default, gives a stack of one.
            item.CurrentStackSize(std::max(entry.Count, 1u));
            item.CurrentDurability = entry.Durability;
            filled[i] = &item;
            ++made;
        } catch (const std::exception& error) {
            platform::Log::Error("[StarterBoxFiller] cannot make item " + std::to_string(entry.Id) + ": " + error.what(),
                                 context);
        }
    }
    box.SetItems(std::move(filled));
    return made;
}

void StarterBoxFiller::Start() {
    LocationSaveManager* saves = LocationSaveManager::Instance();
    // A location restored from its stored record brings the box its saved
    // contents. The home has no save manager (its base keeps its own save):
    // there the tutorial's once-only flag alone decides.
    if (saves && saves->HasStoredRecord()) return;
    GameCore* core = GameCore::Instance();
    TutorialManager* tutorial = core ? core->GetTutorialManager() : nullptr;
    // Without a core or a tutorial manager there is no flag to consult, so nothing is filled.
    if (!tutorial || !tutorial->NeedsBaseBoxFill()) return;
    BoxTrigger* box = GetComponentInChildren<BoxTrigger>(true);
    if (!box) {
        platform::Log::Error("[StarterBoxFiller] " + GetGameObject().Name() + " has no box to fill", this);
        return;
    }
    if (box->HoldsItems()) {
        // Its saved contents came back first: they are the player's, never overwritten.
        tutorial->MarkBaseBoxFilled();
        platform::Log::Info("[StarterBoxFiller] " + box->uniqueName + " already holds items; no starter kit", this);
        return;
    }
    StarterBoxContent* kit = content.Get();
    if (!kit) {
        platform::Log::Error("[StarterBoxFiller] " + GetGameObject().Name() + " has no starter kit", this);
        // The flag is left unset, so the kit is still due at a later start.
        return;
    }
    const std::uint32_t made = Fill(*box, kit->content, this);
    tutorial->MarkBaseBoxFilled();
    platform::Log::Info("[StarterBoxFiller] filled " + box->uniqueName + " with " + std::to_string(made) +
                            " starter items",
                        this);
}

}  // namespace game
