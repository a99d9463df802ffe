/*
 * Gathers where-to-find rows from weakly held sources and raises them for display. HasContent and
 * ShowTab both go through ListFor, so whichever comes first for an item id fills the cache and the
 * other reads it. Sources are asked on that first request, so they must be added before it.
 */
#include "game/items/description/ItemDescriptorWhereFindController.h"

#include "framework/controllers/ControllersManager.h"
#include "game/items/IItemBase.h"

namespace game {

void ItemDescriptorWhereFindController::Inject() {
    sources_.clear();
    if (framework::ControllersManager* controllers = GetControllersManager())
        for (IItemSourceDescriptor* source : controllers->GetAll<IItemSourceDescriptor>()) AddSource(*source);
}

void ItemDescriptorWhereFindController::AddSource(IItemSourceDescriptor& source) {
    // The weak reference needs a platform::Object, so a source that is not one is not added.
    if (auto* object = dynamic_cast<platform::Object*>(&source)) sources_.emplace_back(object);
}

const std::vector<WhereToFindParameters>& ItemDescriptorWhereFindController::ListFor(const IItemBase& definition) {
    if (auto cached = cache_.find(definition.ID()); cached != cache_.end()) return cached->second;
    std::vector<WhereToFindParameters> list;
    for (const auto& weak : sources_) {
        auto* source = dynamic_cast<IItemSourceDescriptor*>(weak.Get());
        if (!source) continue;
        if (auto rows = source->SourcesFor(definition))
            for (WhereToFindParameters& row : *rows) list.push_back(std::move(row));
    }
    // Growing an unordered_map does not move its elements, so the reference returned here, and the
    // pointer ShowTab raises, outlast later insertions.
    return cache_.emplace(definition.ID(), std::move(list)).first->second;
}

bool ItemDescriptorWhereFindController::HasContent(const IItemBase& definition) { return !ListFor(definition).empty(); }

void ItemDescriptorWhereFindController::ShowTab(const IItemBase* definition, const std::string& chosenTabId) {
    if (chosenTabId != kTabId || !definition) {
        OnShowWindow.Invoke(nullptr);
        return;
    }
    OnShowWindow.Invoke(&ListFor(*definition));
}

}  // namespace game
