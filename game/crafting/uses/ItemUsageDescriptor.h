#pragma once
// The "HowUse" tab of the big item description: the usage lines of every
// registered provider, joined once per item id and kept (an empty answer
// too). The tab is offered when the item's list is not empty; shown, it
// raises OnShowWindow with the list, another tab chosen, with none.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "framework/models/EmptyModel.h"
#include "game/crafting/uses/ItemUsageLine.h"
#include "game/items/description/IItemDescriptorController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class ItemUsageDescriptor : public framework::SceneController<framework::EmptyModel>,
                            public IItemDescriptorController {
    HF_TYPE_BODY(ItemUsageDescriptor)
public:
    static constexpr const char* kTabId = "HowUse";

    platform::Event<const std::vector<ItemUsageLine>*> OnShowWindow{platform::EventErrorPolicy::LogAndContinue};

    // Takes every registered controller that provides uses.
    void Inject() override;
    std::string TabId() const override { return kTabId; }
    bool HasContent(const IItemBase& definition) override;
    void ShowTab(const IItemBase* definition, const std::string& chosenTabId) override;

    // Providers added by hand (tests, scenes without a controllers manager).
    void AddProvider(IItemUsageProvider& provider);

private:
    const std::vector<ItemUsageLine>& ListFor(const IItemBase& definition);

    std::vector<platform::WeakRef<platform::Object>> providers_;
    std::unordered_map<std::uint32_t, std::vector<ItemUsageLine>> cache_;
};
HF_TYPE(ItemUsageDescriptor, "Survival.Description.ItemUsageDescriptor",
        HF_BASES(framework::SceneController<framework::EmptyModel>), .module = "Game")

} // namespace game
