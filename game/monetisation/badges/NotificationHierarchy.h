#pragma once
// Which badges add up into which: a parent badge shows the sum of its
// dependencies. A type may be listed on several rows; its dependencies are
// then those of every row together (the quest button sums completed, new and
// daily quests), so a parent never shows just the group that changed last.

#include <vector>

#include "game/core/events/NotificationSetEvent.h"

namespace game {

struct NotificationDependencies {
    NotificationType Type = NotificationType::None;
    std::vector<NotificationType> Dependencies;
};

class NotificationHierarchy {
public:
    NotificationHierarchy();

    // The rows in their fixed order.
    const std::vector<NotificationDependencies>& Notifications() const { return notifications_; }
    // Every dependency of the type over all its rows, in row order, each once.
    const std::vector<NotificationType>& DependenciesOf(NotificationType type) const;
    // The parents whose dependencies hold the type, in row order.
    const std::vector<NotificationType>& ParentsOf(NotificationType type) const;
    // Each type of the rows once, in the order of its first row.
    const std::vector<NotificationType>& Types() const { return types_; }
    // Parents in an order where every parent comes after the parents it sums.
    const std::vector<NotificationType>& ParentsChildrenFirst() const { return parentsChildrenFirst_; }

private:
    struct Node {
        NotificationType type;
        std::vector<NotificationType> dependencies;
        std::vector<NotificationType> parents;
    };
    const Node* Find(NotificationType type) const;

    std::vector<NotificationDependencies> notifications_;
    std::vector<Node> nodes_;
    std::vector<NotificationType> types_;
    std::vector<NotificationType> parentsChildrenFirst_;
};

} // namespace game
