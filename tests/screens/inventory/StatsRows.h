#pragma once
// The shipped Stats window's life rows as the player reads them, "name=value".

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/stats/ExperienceStatUI.h"
#include "screens/inventory/stats/StatCategoryUI.h"
#include "screens/inventory/stats/StatsWindowUI.h"

namespace inventorytest {

inline std::vector<std::string> LifeRows(const game::inventory::StatsWindowUI& stats) {
    std::vector<std::string> rows;
    if (!stats.lifeContainer.Get()) return rows;
    for (platform::Transform* section : stats.lifeContainer.Get()->GetTransform().Children()) {
        auto* category = section->GetGameObject().GetComponent<game::inventory::StatCategoryUI>();
        if (!category || !category->container.Get()) continue;
        for (platform::Transform* child : category->container.Get()->GetTransform().Children())
            if (auto* row = child->GetGameObject().GetComponent<game::inventory::ExperienceStatUI>())
                rows.push_back(row->statName.Get()->GetText() + "=" + row->valueBar.text.Get()->GetText());
    }
    return rows;
}

}  // namespace inventorytest
