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
    for (const Slot& entry : list->entries)
        if (entry.subscription && entry.subscription->IsLive()) ++count;
    return count;
}

void EventManager::Publish(const IEvent& eventData) {
    const platform::TypeInfo* type = &eventData.EventType();
    // A handler may add a type, which appends to this match list: the count is
    // fixed here, and the lists are read by index.
    MatchList& lists = type == lastPublished_ ? *lastMatch_ : MatchingLists(*type);
    const std::size_t listCount = lists.size();
    if (depth_ == snapshots_.size()) snapshots_.push_back(std::make_unique<std::vector<SnapshotEntry>>());
    std::vector<SnapshotEntry>& snapshot = *snapshots_[depth_];
    ++depth_;

    snapshot.clear();
    for (std::size_t l = 0; l < listCount; ++l) {
        List& list = *lists[l];
        ++list.delivering;
        for (const Slot& entry : list.entries) snapshot.push_back(SnapshotEntry{entry.alive, entry.subscription.get()});
    }

    // The length is fixed here; registrations made during the walk are not in it.
    const std::size_t n = snapshot.size();
    bool sawDead = false;
    for (std::size_t i = 0; i < n; ++i) {
        const SnapshotEntry entry = snapshot[i];
        if (!entry.subscription) continue;
        if (!entry.alive->load(std::memory_order_acquire)) {
            entry.subscription->MarkFoundDead();
            sawDead = true;
            continue;
        }
        try {
            entry.subscription->ExecuteLive(eventData);
        } catch (const std::exception& error) {
            platform::Log::Exception(error, entry.subscription->Target());
            break;
        } catch (...) {
            platform::Log::Exception(std::runtime_error("[EventManager] handler threw a non-standard exception"),
                                     entry.subscription->Target());
            break;
        }
    }

    for (std::size_t l = 0; l < listCount; ++l) {
        List& list = *lists[l];
        if (sawDead || list.cleared > 0) Prune(list);
        if (--list.delivering == 0 && !list.retired.empty()) list.retired.clear();
    }
    snapshot.clear();
    --depth_;
}

void EventManager::MergeInto(EventManager& sharedLogicEventManager) {
    if (&sharedLogicEventManager == this) return;
    for (const TypeEntry& entry : types_) {
        if (List* shared = sharedLogicEventManager.Find(*entry.type)) {
            for (const Slot& slot : entry.list->entries) {
                shared->entries.push_back(slot);
                if (!slot.subscription) ++shared->cleared;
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
    Slot& slot = list.entries[index];
    // A delivery may still hold the registration in its snapshot.
    if (list.delivering > 0) list.retired.push_back(std::move(slot.subscription));
    slot.subscription.reset();
    slot.alive = nullptr;
    ++list.cleared;
}

void EventManager::Prune(List& list) {
    auto dropped = [](const Slot& entry) { return !entry.subscription || entry.subscription->FoundDead(); };
    if (list.delivering > 1) {
        // An outer delivery of this list is still walking: keep what it may reach.
        for (const Slot& entry : list.entries)
            if (entry.subscription && entry.subscription->FoundDead()) list.retired.push_back(entry.subscription);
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
    const std::atomic<bool>* alive = subscription->LivenessFlag();
    list.entries.push_back(Slot{std::move(subscription), alive});
}

void EventManager::AddType(const platform::TypeInfo& type, std::shared_ptr<List> list) {
    index_.emplace(&type, types_.size());
    types_.push_back(TypeEntry{&type, std::move(list)});
    // The new type is last in the table, so it goes last in every match it serves.
    List* added = types_.back().list.get();
    for (auto& [published, match] : matchCache_)
        if (published->IsAssignableTo(type)) match.push_back(added);
}

EventManager::MatchList& EventManager::MatchingLists(const platform::TypeInfo& eventType) {
    auto it = matchCache_.find(&eventType);
    MatchList& match = it != matchCache_.end() ? it->second : BuildMatch(eventType);
    lastPublished_ = &eventType;
    lastMatch_ = &match;
    return match;
}

EventManager::MatchList& EventManager::BuildMatch(const platform::TypeInfo& eventType) {
    MatchList& match = matchCache_[&eventType];
    for (const TypeEntry& entry : types_)
        if (eventType.IsAssignableTo(*entry.type)) match.push_back(entry.list.get());
    return match;
}

} // namespace framework
