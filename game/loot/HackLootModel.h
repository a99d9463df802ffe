#pragma once
// Opens the locked part of a loot container for gold: with enough gold it
// spends the price once (source "HackLoot"), marks the container paid (price
// -1) and binds the view again, now unlocked. With too little gold it spends
// nothing and asks for the shop's "Coins" category.

#include <cstdint>
#include <functional>
#include <string>

namespace game {

class BoxTrigger;
class HackLootContainerView;

class HackLootModel {
public:
    static constexpr std::uint32_t kGoldCurrency = 1;
    static constexpr const char* kSource = "HackLoot";

    // Opens the shop at a category; none set: nothing opens.
    std::function<void(const std::string&)> openShop;
    // True when the part was opened.
    bool Hack(BoxTrigger& container, HackLootContainerView& view);
};

}  // namespace game
