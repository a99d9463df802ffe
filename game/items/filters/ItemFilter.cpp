#include "game/items/filters/ItemFilter.h"

#include <algorithm>

#include "game/items/InventoryItemBase.h"
#include "game/items/TessaryLogger.h"
#include "game/items/kinds/ItemKindName.h"
#include "game/items/stats/StatDecorator.h"
#include "game/items/stats/StatDefinition.h"

namespace game {
namespace {

template <class T>
bool Equality(const T& a, const T& b, ItemFilterComparison filterType) {
    switch (filterType) {
        case ItemFilterComparison::Equal: return a == b;
        case ItemFilterComparison::NotEqual: return a != b;
        default: return false;
    }
}

template <class T>
bool Ordering(T a, T b, ItemFilterComparison filterType) {
    switch (filterType) {
        case ItemFilterComparison::Equal: return a == b;
        case ItemFilterComparison::NotEqual: return a != b;
        case ItemFilterComparison::GreatherThan: return a > b;
        case ItemFilterComparison::LessThan: return a < b;
    }
    return false;
}

bool SameStat(const StatDecorator& decorator, const StatDefinition* stat) {
    return decorator.StatDefinition && stat && decorator.StatDefinition->ID == stat->ID;
}

}  // namespace

bool ItemFilter::Compare(const std::string& a, const std::string& b, ItemFilterComparison f) { return Equality(a, b, f); }
bool ItemFilter::Compare(bool a, bool b, ItemFilterComparison f) { return Equality(a, b, f); }
bool ItemFilter::Compare(ItemNameCategory a, ItemNameCategory b, ItemFilterComparison f) { return Equality(a, b, f); }
bool ItemFilter::Compare(std::int32_t a, std::int32_t b, ItemFilterComparison f) { return Ordering(a, b, f); }
bool ItemFilter::Compare(float a, float b, ItemFilterComparison f) { return Ordering(a, b, f); }

bool ItemFilter::IsItemAbidingFilter(const InventoryItemBase& item) const {
    switch (restriction) {
        case ItemFilterRestriction::Type: return Compare(ItemKindName(item), typeValue(), filterType);
        case ItemFilterRestriction::Category: return Compare(item.ItemNameCategory(), category, filterType);
        case ItemFilterRestriction::Stat: {
            const auto& stats = item.ItemStats();
            const auto first =
                std::find_if(stats.begin(), stats.end(), [&](const StatDecorator& d) { return SameStat(d, stat); });
            switch (filterType) {
                case ItemFilterComparison::Equal: return first != stats.end();
                case ItemFilterComparison::NotEqual: return first == stats.end();
                case ItemFilterComparison::GreatherThan: return first != stats.end() && first->floatValue() > statValue;
                case ItemFilterComparison::LessThan: return first == stats.end() || first->floatValue() < statValue;
            }
            return false;
        }
        case ItemFilterRestriction::Droppable: return Compare(true, droppable, filterType);
    }
    TessaryLogger::LogWarning("Type " + std::to_string(static_cast<std::int32_t>(restriction)) + " not found");
    return false;
}

}  // namespace game
