#pragma once
// The type test behind the finds: whether a component is a T, remembered per
// dynamic type. A scene-wide find walks every component, and a dynamic_cast that
// fails across a deep hierarchy costs many times a table look-up.
//
// The key is the compiler's identity of the component's most derived type, not
// its registered TypeInfo: a class that does not declare its own TypeInfo
// reports its base's, and an interface need not be a registered type. So the
// answer is always the one dynamic_cast gives; the table only saves asking again.

#include <array>
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Component.h"

namespace platform::detail {

// One table per T. Each slot holds a type's identity with the answer in its low
// bit (type_info objects are pointer-aligned), written as one word so that a
// reader on another thread never pairs a key with another key's answer. Two
// types that meet in a slot take turns; the loser is asked again.
template <class T>
class TypeMatch {
public:
    // A template on the component's class so that the typeid below is read at
    // instantiation: where this header is first seen, Component may still be
    // incomplete, and a typeid of it would then name the static type.
    template <class C>
        requires std::is_same_v<C, Component>
    static T* Cast(C& c) {
        const auto key = reinterpret_cast<std::uintptr_t>(&typeid(c));
        std::atomic<std::uintptr_t>& slot = slots_[SlotOf(key)];
        const std::uintptr_t seen = slot.load(std::memory_order_relaxed);
        if ((seen & ~kMatchBit) == key) return (seen & kMatchBit) ? Convert(c) : nullptr;
        T* match = dynamic_cast<T*>(&c);
        slot.store(key | (match ? kMatchBit : 0), std::memory_order_relaxed);
        return match;
    }

private:
    static constexpr std::uintptr_t kMatchBit = 1;
    static constexpr std::size_t kSlotBits = 8;

    static std::size_t SlotOf(std::uintptr_t key) {
        // Fibonacci hashing of the address spreads neighbouring type_info objects.
        return static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >>
                                        (64 - kSlotBits));
    }
    // A known match: a plain downcast where the language allows one (a single,
    // non-virtual Component base), a cross-cast for interfaces.
    template <class C>
    static T* Convert(C& c) {
        if constexpr (requires { static_cast<T*>(&c); })
            return static_cast<T*>(&c);
        else
            return dynamic_cast<T*>(&c);
    }

    static inline std::array<std::atomic<std::uintptr_t>, std::size_t{1} << kSlotBits> slots_{};
};

}  // namespace platform::detail
