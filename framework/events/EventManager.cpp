#include "framework/events/EventManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/runtime/Log.h"

namespace framework {

EventManager::EventManager() = default;
// Handles to the bus read as empty from here on, also while its lists are freed.
EventManager::~EventManager() { MarkDestroyed(); }

void EventManager::Subscribe(const platform::TypeInfo& eventType, AnyHandler handler) {
    CheckTarget(handler);
    List& list = ListFor(eventType);
    if (FindLive(list, handler)) throw platform::InvalidOperationError("Already subscribed to this event");
    Append(list, std::make_shared<detail::TypedSubscription<IEvent>>(std::move(handler)));
}

int EventManager::SubscriberCount(const platform::TypeInfo& eventType) const {
    const List* list = Find(eventType);
    if (!list) return 0;
    int count = 0;
    for (const auto& entry : list->entries)
        if (entry && entry->IsLive()) ++count;
    return count;
}

void EventManager::Publish(const IEvent& eventData) {
    if (depth_ == deliveries_.size()) deliveries_.push_back(std::make_unique<Delivery>());
    Delivery& delivery = *deliveries_[depth_];
    ++depth_;

    // The matched lists are copied: a handler may add a type, which rebuilds the cache.
    delivery.lists = MatchingLists(eventData.EventType());
    delivery.snapshot.clear();
    for (List* list : delivery.lists) {
        ++list->delivering;
        for (const auto& entry : list->entries) delivery.snapshot.push_back(entry.get());
    }

    // The length is fixed here; registrations made during the walk are not in it.
    const std::size_t n = delivery.snapshot.size();
    bool sawDead = false;
    for (std::size_t i = 0; i < n; ++i) {
        EventSubscription* subscription = delivery.snapshot[i];
        if (!subscription) {
            continue;
        }
        if (!subscription->IsLive()) {
            subscription->MarkFoundDead();
            sawDead = true;
            continue;
        }
        try {
            subscription->Execute(eventData);
        } catch (const std::exception& error) {
            platform::Log::Exception(error, subscription->Target());
            break;
        } catch (...) {
            platform::Log::Exception(std::runtime_error("[EventManager] handler threw a non-standard exception"),
                                     subscription->Target());
            break;
        }
    }

    for (List* list : delivery.lists) {
        if (sawDead || list->cleared > 0) Prune(*list);
        if (--list->delivering == 0) list->retired.clear();
    }
    delivery.lists.clear();
    delivery.snapshot.clear();
    --depth_;
}

void EventManager::MergeInto(EventManager& sharedLogicEventManager) {
    if (&sharedLogicEventManager == this) return;
    for (const TypeEntry& entry : types_) {
        if (List* shared = sharedLogicEventManager.Find(*entry.type)) {
            for (const auto& subscription : entry.list->entries) {
                shared->entries.push_back(subscription);
                if (!subscription) ++shared->cleared;
            }
        } else {
            sharedLogicEventManager.AddType(*entry.type, entry.list);
        }
    }
}

std::size_t EventManager::StoredCount(const platform::TypeInfo& eventType) const {
    const List* list = Find(eventType);
    return list ? list->entries.size() : 0;
}

std::vector<const platform::TypeInfo*> EventManager::RegisteredTypes() const {
    std::vector<const platform::TypeInfo*> types;
    types.reserve(types_.size());
    for (const TypeEntry& entry : types_) types.push_back(entry.type);
    return types;
}

std::string EventManager::DuplicateMessage(const platform::Object& target) {
    // The target's text form is its type's full name.
    return "Target is already subscribed to this event: " + std::string(target.GetTypeInfo().fullName);
}

void EventManager::ClearSlot(List& list, std::size_t index) {
    SubscriptionPtr& slot = list.entries[index];
    // A delivery may still hold the registration in its snapshot.
    if (list.delivering > 0) list.retired.push_back(std::move(slot));
    slot.reset();
    ++list.cleared;
}

void EventManager::Prune(List& list) {
    auto dropped = [](const SubscriptionPtr& entry) { return !entry || entry->FoundDead(); };
    if (list.delivering > 1) {
        // An outer delivery of this list is still walking: keep what it may reach.
        for (auto& entry : list.entries)
            if (entry && entry->FoundDead()) list.retired.push_back(entry);
    }
    std::erase_if(list.entries, dropped);
    list.cleared = 0;
}

EventManager::List& EventManager::ListFor(const platform::TypeInfo& type) {
    if (List* list = Find(type)) return *list;
    AddType(type, std::make_shared<List>());
    return *types_.back().list;
}

EventManager::List* EventManager::Find(const platform::TypeInfo& type) {
    auto it = index_.find(&type);
    return it == index_.end() ? nullptr : types_[it->second].list.get();
}

const EventManager::List* EventManager::Find(const platform::TypeInfo& type) const {
    auto it = index_.find(&type);
    return it == index_.end() ? nullptr : types_[it->second].list.get();
}

void EventManager::Append(List& list, SubscriptionPtr subscription) {
    list.entries.push_back(std::move(subscription));
}

void EventManager::AddType(const platform::TypeInfo& type, std::shared_ptr<List> list) {
    index_.emplace(&type, types_.size());
    types_.push_back(TypeEntry{&type, std::move(list)});
    matchCache_.clear();
}

const std::vector<EventManager::List*>& EventManager::MatchingLists(const platform::TypeInfo& eventType) {
    auto [it, inserted] = matchCache_.try_emplace(&eventType);
    if (inserted) {
        for (const TypeEntry& entry : types_)
            if (eventType.IsAssignableTo(*entry.type)) it->second.push_back(entry.list.get());
    }
    return it->second;
}

} // namespace framework
