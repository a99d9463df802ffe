/*
 * Collects the usage lines of an item from the providers, caches them by item id and passes them
 * to the window through an event. HasContent and ShowTab both go through ListFor, so whichever
 * asks first triggers the gathering.
 */
#include "game/crafting/uses/ItemUsageDescriptor.h"

#include "framework/controllers/ControllersManager.h"
#include "game/items/IItemBase.h"

namespace game {

void ItemUsageDescriptor::Inject() {
    // Keeps a repeated injection from listing providers twice; it also drops those added by hand,
    // so add them afterwards.
    providers_.clear();
    if (framework::ControllersManager* controllers = GetControllersManager())
        for (IItemUsageProvider* provider : controllers->GetAll<IItemUsageProvider>()) AddProvider(*provider);
}

void ItemUsageDescriptor::AddProvider(IItemUsageProvider& provider) {
    // The weak reference needs a platform::Object, so a provider of another kind is not kept.
    if (auto* object = dynamic_cast<platform::Object*>(&provider)) providers_.emplace_back(object);
}

const std::vector<ItemUsageLine>& ItemUsageDescriptor::ListFor(const IItemBase& definition) {
    if (auto cached = cache_.find(definition.ID()); cached != cache_.end()) return cached->second;
    std::vector<ItemUsageLine> list;
    for (const auto& weak : providers_) {
        // A provider destroyed since the injection is skipped.
        auto* provider = dynamic_cast<IItemUsageProvider*>(weak.Get());
        if (!provider) continue;
        if (auto lines = provider->UsagesFor(definition))
            for (ItemUsageLine& line : *lines) list.push_back(std::move(line));
    }
    // References to unordered_map elements survive a rehash, so a returned list stays valid while
    // other items are added.
    return cache_.emplace(definition.ID(), std::move(list)).first->second;
}

bool ItemUsageDescriptor::HasContent(const IItemBase& definition) { return !ListFor(definition).empty(); }

void ItemUsageDescriptor::ShowTab(const IItemBase* definition, const std::string& chosenTabId) {
    if (chosenTabId != kTabId || !definition) {
        OnShowWindow.Invoke(nullptr);
        return;
    }
    OnShowWindow.Invoke(&ListFor(*definition));
}

} // namespace game
