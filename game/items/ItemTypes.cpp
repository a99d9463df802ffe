/*
 * Gives enumeration values a text and builds the rows of an item's info panel. The NameOf
 * overloads share one template that falls back to the number, and the row constructors leave
 * whatever they aren't given at the member defaults.
 */
#include "game/items/ItemTypes.h"

#include <utility>

namespace game {
namespace {

template <class E>
std::string NameOrNumber(E value) {
    // ItemNameCategory 3 gives "Money", while 40 has no member and gives "40".
    if (auto name = platform::EnumNames<E>::Name(value)) return std::string(*name);
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace

std::string NameOf(ItemTypeLogic value) { return NameOrNumber(value); }
std::string NameOf(ItemNameCategory value) { return NameOrNumber(value); }
std::string NameOf(StatDecoratorActionEffect value) { return NameOrNumber(value); }

ItemInfoRow::ItemInfoRow(std::string rowTitle, platform::Color color, const platform::Sprite* rowIcon)
    : title(std::move(rowTitle)), titleColor(color), icon(rowIcon) {}

ItemInfoRow::ItemInfoRow(std::string rowTitle, std::string rowText, const platform::Sprite* rowIcon)
    : title(std::move(rowTitle)), text(std::move(rowText)), icon(rowIcon) {}

ItemInfoRow::ItemInfoRow(std::string rowTitle, std::string rowText, platform::Color rowTitleColor,
                         platform::Color rowTextColor, const platform::Sprite* rowIcon)
    : title(std::move(rowTitle)), titleColor(rowTitleColor), text(std::move(rowText)), textColor(rowTextColor),
      icon(rowIcon) {}

}  // namespace game
