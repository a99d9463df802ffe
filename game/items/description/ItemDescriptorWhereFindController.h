#pragma once
// The "WhereFind" tab: the rows of every registered source, asked once per
// item id and cached (an empty answer too); it has content when the item's
// list is not empty. Shown, it raises OnShowWindow with the cached list;
// another tab chosen, with none. Sources destroyed later are skipped.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "framework/models/EmptyModel.h"
#include "game/items/description/IItemDescriptorController.h"
#include "game/items/description/IItemSourceDescriptor.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class ItemDescriptorWhereFindController : public framework::SceneController<framework::EmptyModel>,
                                          public IItemDescriptorController {
    HF_TYPE_BODY(ItemDescriptorWhereFindController)
public:
    static constexpr const char* kTabId = "WhereFind";

    platform::Event<const std::vector<WhereToFindParameters>*> OnShowWindow{platform::EventErrorPolicy::LogAndContinue};

    // Takes every registered controller that is a source.
    void Inject() override;
    std::string TabId() const override { return kTabId; }
    bool HasContent(const IItemBase& definition) override;
    void ShowTab(const IItemBase* definition, const std::string& chosenTabId) override;

    // Sources added by hand (tests, windows without a controllers manager).
    void AddSource(IItemSourceDescriptor& source);

private:
    const std::vector<WhereToFindParameters>& ListFor(const IItemBase& definition);

    std::vector<platform::WeakRef<platform::Object>> sources_;
    std::unordered_map<std::uint32_t, std::vector<WhereToFindParameters>> cache_;
};
HF_TYPE(ItemDescriptorWhereFindController, "Survival.Description.ItemDescriptorWhereFindController",
        HF_BASES(framework::SceneController<framework::EmptyModel>), .module = "Game")

}  // namespace game
