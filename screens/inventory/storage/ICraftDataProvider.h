#pragma once
// A crafting window as the home storage picker sees it: the category whose
// recipes say what is on offer, and the label of one of its slots.

#include <cstdint>
#include <string>

namespace game {
class ICraftingCategory;
}

namespace game::inventory {

class ICraftDataProvider {
public:
    virtual ~ICraftDataProvider() = default;
    // Null when the window shows no category.
    virtual const ICraftingCategory* CraftCategory() const = 0;
    virtual std::string GetSlotLabel(std::uint32_t index) = 0;
};

}  // namespace game::inventory
