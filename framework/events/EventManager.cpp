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
        if (entry.clearedAt == kStanding && entry.subscription->IsLive()) ++count;
    return count;
}

inline bool EventManager::Deliver(const Walk& walk, const IEvent& eventData, bool& sawDead) {
    List& list = *walk.list;
    for (std::size_t i = 0; i < walk.length; ++i) {
        // Read afresh each time: a handler may append and move the array.
        const Slot& entry = list.entries[i];
        // Cleared before this delivery started: not served. Cleared after, or standing: served.
        if (entry.clearedAt < walk.start) continue;
        if (!entry.alive->load(std::memory_order_acquire)) {
            entry.subscription->MarkFoundDead();
            sawDead = true;
            continue;
        }
        try {
            entry.call.invoke(entry.call, eventData);
        } catch (...) {
            LogHandlerFault(list, i);
            return false;
        }
    }
    return true;
}

void EventManager::MarkDead(List& list, std::size_t index) {
    list.entries[index].subscription->MarkFoundDead();
    list.needsPrune = true;
}

void EventManager::LogHandlerFault(const List& list, std::size_t index) {
    // Slots keep their places during a delivery, though the array may have moved.
    platform::Object* target = list.entries[index].subscription->Target();
    try {
        throw;
    } catch (const std::exception& error) {
        platform::Log::Exception(error, target);
    } catch (...) {
        platform::Log::Exception(std::runtime_error("[EventManager] handler threw a non-standard exception"), target);
    }
}

inline void EventManager::Leave(List& list, bool sawDead) {
    if (sawDead) list.needsPrune = true;
    if (--list.delivering == 0 && list.needsPrune) Prune(list);
}

void EventManager::PublishLookingUp(const IEvent& eventData) {
    // A handler may add a type, which appends to this match list: the count is
    // fixed here, and the lists are read by index.
    const std::type_info& complete = typeid(eventData);
    List* single = lastSingle_;
    if (&complete != lastPublished_) {
        MatchList& lists = MatchingLists(eventData);
        single = lists.size() == 1 ? lists[0] : nullptr;
    }
    if (!single) {
        PublishToLists(*lastMatch_, eventData);
        return;
    }
    // Most events are served by their own type only.
    DeliverToOne(*single, eventData);
}

void EventManager::PublishToLists(const MatchList& lists, const IEvent& eventData) {
    const std::size_t listCount = lists.size();
    // Every list's part of the delivery is fixed before the first is served.
    constexpr std::size_t kInlineWalks = 8;
    Walk inlineWalks[kInlineWalks];
    std::unique_ptr<Walk[]> heapWalks;
    Walk* walks = inlineWalks;
    if (listCount > kInlineWalks) {
        heapWalks = std::make_unique<Walk[]>(listCount);
        walks = heapWalks.get();
    }
    for (std::size_t l = 0; l < listCount; ++l) {
        List& list = *lists[l];
        walks[l] = Walk{&list, list.entries.size(), StartOf(list)};
        ++list.delivering;
    }
    bool sawDead = false;
    for (std::size_t l = 0; l < listCount; ++l)
        if (!Deliver(walks[l], eventData, sawDead)) break;
    for (std::size_t l = 0; l < listCount; ++l) Leave(*walks[l].list, sawDead);
}

void EventManager::MergeInto(EventManager& sharedLogicEventManager) {
    if (&sharedLogicEventManager == this) return;
    for (const TypeEntry& entry : types_) {
        if (List* shared = sharedLogicEventManager.Find(*entry.type)) {
            for (const Slot& slot : entry.list->entries) {
                shared->entries.push_back(slot);
                // Stamps of another list's clock mean nothing here; 1 is before every delivery (see StartOf).
                if (slot.clearedAt != kStanding) {
                    shared->entries.back().clearedAt = 1;
                    shared->needsPrune = true;
                }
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
    slot.clearedAt = ++list.clock;
    list.needsPrune = true;
    // A running delivery may still serve the registration; otherwise it goes now.
    if (list.delivering == 0) {
        slot.subscription.reset();
        slot.alive = nullptr;
    }
}

void EventManager::Prune(List& list) {
    std::erase_if(list.entries,
                  [](const Slot& entry) { return entry.clearedAt != kStanding || entry.subscription->FoundDead(); });
    list.needsPrune = false;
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
    const DirectCall call = subscription->Direct();
    list.entries.push_back(Slot{alive, kStanding, call, std::move(subscription)});
}

void EventManager::AddType(const platform::TypeInfo& type, std::shared_ptr<List> list) {
    index_.emplace(&type, types_.size());
    types_.push_back(TypeEntry{&type, std::move(list)});
    // The new type is last in the table, so it goes last in every match it serves.
    List* added = types_.back().list.get();
    for (auto& [published, match] : matchCache_)
        if (published->IsAssignableTo(type)) match.push_back(added);
    if (lastMatch_) SetLastSingle();
}

void EventManager::SetLastSingle() {
    lastSingle_ = lastMatch_->size() == 1 ? (*lastMatch_)[0] : nullptr;
    lastSingleType_ = lastSingle_ ? lastPublished_ : nullptr;
}

EventManager::MatchList& EventManager::MatchingLists(const IEvent& eventData) {
    const platform::TypeInfo& eventType = eventData.EventType();
    auto it = matchCache_.find(&eventType);
    MatchList& match = it != matchCache_.end() ? it->second : BuildMatch(eventType);
    // One complete type always names the same event type.
    lastPublished_ = &typeid(eventData);
    lastMatch_ = &match;
    SetLastSingle();
    return match;
}

EventManager::MatchList& EventManager::BuildMatch(const platform::TypeInfo& eventType) {
    MatchList& match = matchCache_[&eventType];
    for (const TypeEntry& entry : types_)
        if (eventType.IsAssignableTo(*entry.type)) match.push_back(entry.list.get());
    return match;
}

} // namespace framework
