/*
 * Turns a fixed table of badge rows into a graph that can be read in both directions. The
 * constructor does all the work in three passes: it merges rows into nodes, links children back to
 * their parents, then derives the summing order. Nothing changes afterwards, so the lookups can
 * hand out references into the nodes.
 */
#include "game/monetisation/badges/NotificationHierarchy.h"

#include <algorithm>
#include <functional>

namespace game {
namespace {

using T = NotificationType;

bool Contains(const std::vector<T>& list, T type) { return std::find(list.begin(), list.end(), type) != list.end(); }

// Gives the lookups something to refer to when a type has no node.
const std::vector<T> kNone;

} // namespace

NotificationHierarchy::NotificationHierarchy()
    : notifications_{
          {T::Shop_Equipment, {}},
          {T::Shop_Medicines, {}},
          {T::Shop_Coins, {}},
          {T::Shop_Build, {}},
          {T::Shop_Transport, {}},
          {T::Shop_XP, {}},
          {T::Shop_Best, {}},
          {T::Shop_FreeBox, {}},
          {T::MailHud, {T::Lootboxes, T::Mail, T::NextDayItems}},
          {T::Shop_Best_And_Ads, {T::Shop_FreeBox, T::Shop_Best}},
          {T::Shop_Hud,
           {T::MailHud, T::Shop_Best_And_Ads, T::Shop_Equipment, T::Shop_Medicines, T::Shop_Coins, T::Shop_Build,
            T::Shop_Transport, T::Shop_XP}},
          {T::BuildingHud, {T::Furniture}},
          {T::Furniture, {}},
          {T::CraftHud, {}},
          {T::NotesHud, {}},
          {T::QuestHud, {}},
          {T::QuestHud, {T::CompleteQuest, T::NewQuest}},
          {T::QuestHud, {T::DailyQuests}},
          {T::CompleteQuest, {}},
          {T::NewQuest, {}},
      } {
    for (const NotificationDependencies& row : notifications_) {
        // The three QuestHud rows share one node: the first creates it empty, the second adds
        // CompleteQuest and NewQuest, the third DailyQuests. Its type is listed once.
        auto node = std::find_if(nodes_.begin(), nodes_.end(), [&](const Node& n) { return n.type == row.Type; });
        if (node == nodes_.end()) {
            nodes_.push_back({row.Type, {}, {}});
            types_.push_back(row.Type);
            // The push may have moved the vector's storage, so the iterator is taken again.
            node = nodes_.end() - 1;
        }
        for (T dependency : row.Dependencies)
            if (!Contains(node->dependencies, dependency)) node->dependencies.push_back(dependency);
    }
    // Children that are no row of their own (mail, loot boxes, daily quests) get a node for their parents.
    const std::vector<Node> rows = nodes_;
    // Walks a copy because the loop may append to nodes_, which would invalidate references into
    // it.
    for (const Node& parent : rows)
        for (T child : parent.dependencies) {
            auto node = std::find_if(nodes_.begin(), nodes_.end(), [&](const Node& n) { return n.type == child; });
            if (node == nodes_.end()) {
                // Not added to types_, which keeps to types that have a row.
                nodes_.push_back({child, {}, {}});
                node = nodes_.end() - 1;
            }
            if (!Contains(node->parents, parent.type)) node->parents.push_back(parent.type);
        }
    // Depth first, so a parent comes after every parent among its dependencies.
    std::function<void(T)> visit = [&](T type) {
        const Node* node = Find(type);
        // Leaves and unknown types are skipped, as they have nothing to sum; the last check stops
        // a parent shared by several paths from being entered twice.
        if (!node || node->dependencies.empty() || Contains(parentsChildrenFirst_, type)) return;
        for (T child : node->dependencies) visit(child);
        // Recorded only after its children, so the table must stay free of cycles or the recursion
        // would not end. The present rows give MailHud, Shop_Best_And_Ads, Shop_Hud, BuildingHud,
        // QuestHud.
        parentsChildrenFirst_.push_back(type);
    };
    for (T type : types_) visit(type);
}

// The pointer leads into nodes_, so it holds only while that vector does not grow; the constructor
// calls this once all nodes exist.
const NotificationHierarchy::Node* NotificationHierarchy::Find(NotificationType type) const {
    auto node = std::find_if(nodes_.begin(), nodes_.end(), [&](const Node& n) { return n.type == type; });
    return node == nodes_.end() ? nullptr : &*node;
}

const std::vector<NotificationType>& NotificationHierarchy::DependenciesOf(NotificationType type) const {
    const Node* node = Find(type);
    return node ? node->dependencies : kNone;
}

const std::vector<NotificationType>& NotificationHierarchy::ParentsOf(NotificationType type) const {
    const Node* node = Find(type);
    return node ? node->parents : kNone;
}

} // namespace game
