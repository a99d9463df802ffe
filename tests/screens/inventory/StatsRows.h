/*
 * Walks two levels under a section container, the category sections and then their rows, and
 * flattens them into one list in child order. LifeRows and DefaultRows only choose the container
 * and leave the walk to SectionRows. The texts are read from the widgets, not from the stats
 * behind them, and nothing is kept between calls.
 */
#pragma once
// The shipped Stats window's rows of one section as the player reads them, "name=value".

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/stats/ExperienceStatUI.h"
#include "screens/inventory/stats/StatCategoryUI.h"
#include "screens/inventory/stats/StatsWindowUI.h"

namespace inventorytest {

inline std::vector<std::string> SectionRows(const platform::RectTransform* container) {
    std::vector<std::string> rows;
    if (!container) return rows;
    for (platform::Transform* section : container->GetTransform().Children()) {
        auto* category = section->GetGameObject().GetComponent<game::inventory::StatCategoryUI>();
        // Children that are no category section, or whose rows' container is gone, are passed
        // over.
        if (!category || !category->container.Get()) continue;
        for (platform::Transform* child : category->container.Get()->GetTransform().Children())
            if (auto* row = child->GetGameObject().GetComponent<game::inventory::ExperienceStatUI>())
                rows.push_back(row->statName.Get()->GetText() + "=" + row->valueBar.text.Get()->GetText());
    }
    return rows;
}

inline std::vector<std::string> LifeRows(const game::inventory::StatsWindowUI& stats) {
    return SectionRows(stats.lifeContainer.Get());
}

// The player's progress: level and experience.
inline std::vector<std::string> DefaultRows(const game::inventory::StatsWindowUI& stats) {
    return SectionRows(stats.defaultContainer.Get());
}

}  // namespace inventorytest
