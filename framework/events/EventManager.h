#pragma once
// The framework's typed publish-subscribe bus.
//
// A table maps each registered event type to an ordered list of registrations.
// Types join the table the first time anything subscribes under them and never
// leave it; the order in which they joined is the order in which their lists are
// served. A published event reaches every live registration of every registered
// type its run-time type is assignable to (itself, a base class, an interface):
// grouped by type in that order, and within a type in subscription order.
//
// Subscribers are held weakly: a registration ends when Unsubscribe clears it or
// when its target is destroyed. A handler is always a member function bound to an
// Object; free functions are refused because nothing could unsubscribe them by
// owner.
//
// Delivery works on a snapshot, so handlers may subscribe, unsubscribe and
// publish while it runs: a registration made during a delivery does not get that
// event; one cleared during it still does if the walk has not reached it; an
// inner publish is delivered completely, with its own snapshot, before the outer
// walk goes on. The first handler that throws is logged as an exception and ends
// the delivery of that event only; Publish itself never throws.
//
// The bus is an Object so that subscribers can hold it by WeakRef: a subscriber
// that unsubscribes when it is destroyed does nothing once the bus is gone, in
// whatever order the two are torn down.
//
// Main thread only; no locks.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/events/EventSubscription.h"
#include "framework/events/IEvent.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

class EventManager : public platform::Object {
    HF_TYPE_BODY(EventManager)
public:
    template <class T>
    using Handler = platform::Delegate<void(const T&)>;
    // A handler taking U can serve events of type T.
    template <class T, class U>
    static constexpr bool Accepts = std::is_convertible_v<const T*, const U*> || std::is_base_of_v<U, T>;
    using AnyHandler = platform::Delegate<void(const IEvent&)>;

    EventManager();
    ~EventManager() override;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // Registers the handler for events of type T (or assignable to it). The
    // handler may take T or any type T converts to (a base event, an interface,
    // IEvent), so one method can serve several event types.
    // Throws NotImplementedError for a handler without a target and
    // InvalidOperationError("Target is already subscribed to this event: " + the
    // target's type name) when this target and method are already live under T.
    template <class T, class U = T>
        requires Accepts<T, U>
    void Subscribe(Handler<U> handler) {
        CheckTarget(handler);
        List& list = ListFor(platform::TypeOf<T>());
        if (FindLive(list, handler)) throw platform::InvalidOperationError(DuplicateMessage(*handler.Target()));
        Append(list, std::make_shared<detail::TypedSubscription<U>>(std::move(handler)));
    }
    template <class T, class C, class D, class U>
        requires Accepts<T, U>
    void Subscribe(C* target, void (D::*method)(const U&)) {
        Handler<U> handler(target, method);
        CheckTarget(handler);
        List& list = ListFor(platform::TypeOf<T>());
        if (FindLive(list, handler)) throw platform::InvalidOperationError(DuplicateMessage(*handler.Target()));
        Append(list, std::make_shared<detail::MethodSubscription<U, D>>(std::move(handler), static_cast<D*>(target),
                                                                          method));
    }

    // The same registration with the method named at compile time
    // (Subscribe<Shot, &Turret::OnShot>(turret)), which the bus calls without a
    // member-function pointer: for handlers of frequent events. Unsubscribe,
    // IsSubscribed and the duplicate check treat it as the form above.
    template <class T, auto Method, class C>
        requires Accepts<T, typename detail::MethodOf<decltype(Method)>::Event>
    void Subscribe(C* target) {
        using U = typename detail::MethodOf<decltype(Method)>::Event;
        using D = typename detail::MethodOf<decltype(Method)>::Class;
        Handler<U> handler(target, Method);
        CheckTarget(handler);
        List& list = ListFor(platform::TypeOf<T>());
        if (FindLive(list, handler)) throw platform::InvalidOperationError(DuplicateMessage(*handler.Target()));
        Append(list, std::make_shared<detail::BoundMethodSubscription<Method>>(std::move(handler),
                                                                               static_cast<D*>(target)));
    }

    // The untyped form, for event types named at run time (configuration).
    // A duplicate throws InvalidOperationError("Already subscribed to this event").
    void Subscribe(const platform::TypeInfo& eventType, AnyHandler handler);

    // The direct form: no duplicate check. A null target is refused as above.
    template <class C, class D>
    void Subscribe(const platform::TypeInfo& eventType, C* target, void (D::*method)(const IEvent&)) {
        if (!target) throw platform::NotImplementedError(kStaticHandlerMessage);
        List& list = ListFor(eventType);
        Append(list, std::make_shared<detail::TypedSubscription<IEvent>>(AnyHandler(target, method)));
    }

    // Clears the first live registration of this target and method under exactly
    // T; nothing happens when there is none. A handler without a target throws
    // NotImplementedError.
    template <class T, class U = T>
        requires Accepts<T, U>
    void Unsubscribe(const Handler<U>& handler) {
        CheckTarget(handler);
        if (List* list = Find(platform::TypeOf<T>())) Clear(*list, handler);
    }
    template <class T, class C, class D, class U>
        requires Accepts<T, U>
    void Unsubscribe(C* target, void (D::*method)(const U&)) {
        Unsubscribe<T, U>(Handler<U>(target, method));
    }

    // A live registration of this target and method under exactly T.
    template <class T, class U = T>
        requires Accepts<T, U>
    bool IsSubscribed(const Handler<U>& handler) const {
        const List* list = Find(platform::TypeOf<T>());
        return list && FindLive(*list, handler);
    }
    template <class T, class C, class D, class U>
        requires Accepts<T, U>
    bool IsSubscribed(C* target, void (D::*method)(const U&)) const {
        return IsSubscribed<T, U>(Handler<U>(target, method));
    }

    // Live registrations under exactly T (not under its bases or interfaces).
    template <class T>
    int SubscriberCount() const {
        return SubscriberCount(platform::TypeOf<T>());
    }
    int SubscriberCount(const platform::TypeInfo& eventType) const;

    // Delivers the event as described above. Inline for the common case, a
    // repeat of the last published type served by one list: a publish then
    // costs the walk of that list and nothing more.
    void Publish(const IEvent& eventData) {
        if (&typeid(eventData) == lastSingleType_) [[likely]] {
            DeliverToOne(*lastSingle_, eventData);
            return;
        }
        PublishLookingUp(eventData);
    }
    // Publishes a default-constructed T.
    template <class T>
    void Publish() {
        static_assert(std::is_default_constructible_v<T>, "Publish<T>() needs a default constructor");
        const T eventData{};
        Publish(static_cast<const IEvent&>(eventData));
    }

    // Hands this bus's registrations to the shared bus, type by type in this
    // bus's order: appended to a list the shared bus already has (no duplicate
    // check, cleared and dead entries included), or else the shared bus adopts
    // this bus's list itself, so that both see later subscriptions to that type.
    void MergeInto(EventManager& sharedLogicEventManager);

    // Registrations stored under the type, cleared slots and dead ones included
    // (they go at the next delivery that reaches the list).
    std::size_t StoredCount(const platform::TypeInfo& eventType) const;

    // Registered event types in the order they were first subscribed to.
    std::vector<const platform::TypeInfo*> RegisteredTypes() const;

    static constexpr const char* kStaticHandlerMessage =
        "Delegate does not contain a reference to the Target.Events for static delegates that does not contains "
        "links for non-static objects not implemented.";

private:
    using SubscriptionPtr = std::shared_ptr<EventSubscription>;

    // One registration in a list: the owner, and beside it the target's liveness
    // flag and how to call it, so that a delivery reads one contiguous array.
    // clearedAt is kStanding while the registration stands; Unsubscribe stamps it
    // with the list's clock, so that a delivery that started before still serves
    // it (a delivery serves the slots whose stamp is not below its start).
    // A slot cleared while no delivery walks its list lets go of the owner at once.
    static constexpr std::uint64_t kStanding = ~std::uint64_t{0};
    struct Slot {
        const std::atomic<bool>* alive = nullptr;
        std::uint64_t clearedAt = kStanding;
        DirectCall call;
        SubscriptionPtr subscription;
    };
    // One type's registrations. Lists can be shared between buses (MergeInto),
    // so each one keeps its own clock and delivery count. Deliveries walk the
    // entries in place: while one runs, slots are only appended or stamped, and
    // the list is compacted when the last delivery walking it ends.
    struct List {
        std::vector<Slot> entries;
        std::uint64_t clock = 1;
        int delivering = 0;
        bool needsPrune = false;
    };
    struct TypeEntry {
        const platform::TypeInfo* type;
        std::shared_ptr<List> list;
    };
    // A published type's matching lists in table order. Types join only at the
    // end of the table, so a joining type is appended to the matches it serves;
    // a delivery fixes the count when it starts.
    using MatchList = std::vector<List*>;
    // What a delivery fixes for each list when it starts: its length and the
    // clock reading that tells which cleared slots it still serves.
    struct Walk {
        List* list;
        std::size_t length;
        std::uint64_t start;
    };

    // A delivery serves the slots cleared at or after this reading: the next
    // stamp ClearSlot gives (stamps start at 2, so 1 is before every delivery).
    static std::uint64_t StartOf(const List& list) { return list.clock + 1; }

    template <class H>
    static void CheckTarget(const H& handler) {
        if (!handler.HasTarget()) throw platform::NotImplementedError(kStaticHandlerMessage);
    }

    template <class T>
    static bool FindLive(const List& list, const Handler<T>& handler) {
        return IndexOfLive(list, handler) >= 0;
    }
    template <class T>
    static std::ptrdiff_t IndexOfLive(const List& list, const Handler<T>& handler) {
        using Typed = detail::TypedSubscription<T>;
        for (std::size_t i = 0; i < list.entries.size(); ++i) {
            if (list.entries[i].clearedAt != kStanding) continue;
            const EventSubscription* entry = list.entries[i].subscription.get();
            if (entry->HandlerKind() == Typed::Kind() && static_cast<const Typed*>(entry)->Matches(handler))
                return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    }
    template <class T>
    static void Clear(List& list, const Handler<T>& handler) {
        std::ptrdiff_t index = IndexOfLive(list, handler);
        if (index >= 0) ClearSlot(list, static_cast<std::size_t>(index));
    }

    static std::string DuplicateMessage(const platform::Object& target);
    static void ClearSlot(List& list, std::size_t index);
    static void Prune(List& list);
    // The delivery of an event served by one list, the same walk as Deliver
    // and Leave, inline; what is rare (a dead target, a handler that threw,
    // the compaction) is out of line.
    static void DeliverToOne(List& list, const IEvent& eventData) {
        const std::size_t length = list.entries.size();
        const std::uint64_t start = StartOf(list);
        // Deliveries nest, so the count is back at this value when the walk ends.
        const int outer = list.delivering++;
        for (std::size_t i = 0; i < length; ++i) {
            // Read afresh each time: a handler may append and move the array.
            const Slot& entry = list.entries[i];
            // Cleared before this delivery started: not served. Cleared after, or standing: served.
            if (entry.clearedAt < start) continue;
            if (!entry.alive->load(std::memory_order_acquire)) [[unlikely]] {
                MarkDead(list, i);
                continue;
            }
            try {
                entry.call.invoke(entry.call, eventData);
            } catch (...) {
                LogHandlerFault(list, i);
                break;
            }
        }
        list.delivering = outer;
        if (outer == 0 && list.needsPrune) [[unlikely]]
            Prune(list);
    }
    // A delivery found the slot's target gone: the list drops it when no delivery walks it.
    static void MarkDead(List& list, std::size_t index);
    // Logs the exception being handled, thrown by the slot's handler.
    static void LogHandlerFault(const List& list, std::size_t index);
    // Publish past the inline case: finds the type's lists, then delivers.
    void PublishLookingUp(const IEvent& eventData);
    // Delivers to the slots of one list the walk fixed; false when a handler threw.
    static bool Deliver(const Walk& walk, const IEvent& eventData, bool& sawDead);
    // The end of a delivery of the list: compacts it when no other walks it.
    static void Leave(List& list, bool sawDead);
    // An event served by several types' lists.
    static void PublishToLists(const MatchList& lists, const IEvent& eventData);

    List& ListFor(const platform::TypeInfo& type);
    List* Find(const platform::TypeInfo& type);
    const List* Find(const platform::TypeInfo& type) const;
    void Append(List& list, SubscriptionPtr subscription);
    void AddType(const platform::TypeInfo& type, std::shared_ptr<List> list);
    // The slow path of the look-up (Publish checks the last published type first).
    MatchList& MatchingLists(const IEvent& eventData);
    // Sets lastSingle_ and lastSingleType_ from lastMatch_.
    void SetLastSingle();
    MatchList& BuildMatch(const platform::TypeInfo& eventType);

    std::vector<TypeEntry> types_;
    std::unordered_map<const platform::TypeInfo*, std::size_t> index_;
    // Per published type; node-based, so a delivery's reference survives growth.
    std::unordered_map<const platform::TypeInfo*, MatchList> matchCache_;
    // The complete type of the last published event and its matches: most
    // publishes repeat a type, and the complete type is known without a call.
    const std::type_info* lastPublished_ = nullptr;
    MatchList* lastMatch_ = nullptr;
    // Its one list when exactly one serves it (the common case), else null;
    // and the complete type again while there is that one list, else null, so
    // that the inline publish tests one pointer.
    List* lastSingle_ = nullptr;
    const std::type_info* lastSingleType_ = nullptr;
};

HF_TYPE(EventManager, "Architecture.Core.EventManager", HF_BASES(platform::Object), .module = "Framework",
        .creatable = false)

} // namespace framework
