#pragma once
// The small pictures of the quest, dialogue and reward views: mentor
// portraits, a quest goal colour's background and its selected and unselected
// icons, selection frames, icons by name (the picture's asset name) and item
// icons from the item catalogue. Each look-up table is built from its array
// at its own first use and kept.
//
// A kind listed twice keeps its first picture, with a warning naming the asset
// and the kind. TryGetIcon of a number no item has is false, with a warning;
// GetItemIcon of an unknown item gives DefaultIcon, logged once per id.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"
#include "screens/hud/rewards/RewardIconKinds.h"

namespace game::hud {

class RewardIconCatalog : public platform::DataAsset {
    HF_TYPE_BODY(RewardIconCatalog)
public:
    static constexpr const char* kResource = "RewardIconCatalog";

    std::vector<MentorIconEntry> mentorIcons;
    std::vector<GoalIconEntry> goalColourIcons;  // goal backgrounds
    std::vector<NamedIconEntry> namedIcons;
    std::vector<SelectionIconEntry> selectionIcons;
    std::vector<GoalIconEntry> selectedGoalIcons;
    std::vector<GoalIconEntry> unselectedGoalIcons;
    const platform::Sprite* defaultIcon = nullptr;

    bool TryGetMentorIcon(Mentor mentor, const platform::Sprite*& icon) const;
    bool TryGetGoalColourIcon(QuestGoalColour goalColour, const platform::Sprite*& icon) const;
    bool TryGetGoalIconSelected(QuestGoalColour kind, const platform::Sprite*& icon) const;
    bool TryGetGoalIconUnselected(QuestGoalColour kind, const platform::Sprite*& icon) const;
    bool TryGetSelectionIcon(SelectionState kind, const platform::Sprite*& icon) const;
    // By name, then by item id when the text is a 32-bit number.
    bool TryGetIcon(std::string_view id, const platform::Sprite*& icon) const;
    const platform::Sprite* GetItemIcon(std::uint32_t itemId) const;
    const platform::Sprite* DefaultIcon() const { return defaultIcon; }

    // Which tables exist, for the first-use rule.
    struct Built {
        bool mentor, goalColour, named, selection, selectedGoal, unselectedGoal;
    };
    Built TablesBuilt() const;

    static void RegisterAssetType();

private:
    template <class K, class Entry>
    const std::map<K, const platform::Sprite*>& Table(std::optional<std::map<K, const platform::Sprite*>>& table,
                                                      const std::vector<Entry>& entries, const char* array) const;
    const platform::Sprite* ItemIcon(std::uint32_t itemId, bool& found) const;

    mutable std::optional<std::map<Mentor, const platform::Sprite*>> mentorTable_;
    mutable std::optional<std::map<QuestGoalColour, const platform::Sprite*>> goalColourTable_;
    mutable std::optional<std::map<std::string, const platform::Sprite*>> namedTable_;
    mutable std::optional<std::map<SelectionState, const platform::Sprite*>> selectionTable_;
    mutable std::optional<std::map<QuestGoalColour, const platform::Sprite*>> selectedGoalTable_;
    mutable std::optional<std::map<QuestGoalColour, const platform::Sprite*>> unselectedGoalTable_;
    mutable std::set<std::uint32_t> reportedIds_;
};
HF_TYPE(RewardIconCatalog, "Survival.UI.RewardIconCatalog", HF_BASES(platform::DataAsset), .module = "Game")

}  // namespace game::hud
