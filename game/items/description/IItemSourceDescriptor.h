#pragma once
// A source of where-to-find rows for the description's "WhereFind" tab.

#include <optional>
#include <vector>

#include "game/items/description/DescriptionRows.h"

namespace game {

class IItemBase;

class IItemSourceDescriptor {
public:
    virtual ~IItemSourceDescriptor() = default;
    // None when it knows nothing of the item.
    virtual std::optional<std::vector<WhereToFindParameters>> SourcesFor(const IItemBase& definition) = 0;
};

}  // namespace game
