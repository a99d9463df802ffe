#pragma once
// One line of the "HowUse" tab of the big item description, and the sources
// of such lines: what an item is good for, worked out from the crafting data.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Sprite;
}

namespace game {

class IItemBase;

enum class ItemUsageLineKind : std::int32_t {
    Default = 0,
    // A station upgrade that needs the item; drawn from its own template.
    CraftUpgrade = 1,
};

struct ItemUsageLine {
    // The station's id on upgrade lines; 0 elsewhere.
    std::uint32_t ItemId = 0;
    const platform::Sprite* Icon = nullptr;
    std::string Text;
    // May be empty: the line is shown but does nothing when pressed.
    std::function<void()> Action;
    ItemUsageLineKind Kind = ItemUsageLineKind::Default;
};

class IItemUsageProvider {
public:
    virtual ~IItemUsageProvider() = default;
    // None when the provider has no use for the item.
    virtual std::optional<std::vector<ItemUsageLine>> UsagesFor(const IItemBase& definition) = 0;
};

// The crafting window that can show one of the hero's recipes; the blueprints
// window is current while it exists.
class IBlueprintOpener {
public:
    virtual ~IBlueprintOpener() = default;
    virtual void OpenBlueprint(std::int32_t blueprintId) = 0;

    static IBlueprintOpener* Current() { return current_; }
    static void SetCurrent(IBlueprintOpener* opener) { current_ = opener; }

private:
    static inline IBlueprintOpener* current_ = nullptr;
};

} // namespace game
