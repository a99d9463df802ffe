#pragma once
// A tab of the item description panel: the panel asks every tab whether it
// has something for an item, lists those that do, and tells all tabs which
// one was chosen.

#include <string>

namespace game {

class IItemBase;

class IItemDescriptorController {
public:
    virtual ~IItemDescriptorController() = default;
    virtual std::string TabId() const = 0;
    virtual bool HasContent(const IItemBase& definition) = 0;
    // The tab shows the definition when chosenTabId is its own, else hides.
    virtual void ShowTab(const IItemBase* definition, const std::string& chosenTabId) = 0;
};

}  // namespace game
