#pragma once
// Run-time type identity without compiler type names.
//
// Every type that is stored, looked up by name or delivered by assignable type
// declares itself once, next to its definition:
//
//   namespace game {
//   class Foo : public Bar, public IBaz {
//       HF_TYPE_BODY(Foo)            // Object-derived only: GetTypeInfo() override
//   public:
//       ...
//   };
//   }  // namespace game
//   // At namespace scope in the innermost namespace that encloses Foo, after the
//   // class is complete (a nested type is named through its outer class):
//   namespace game {
//   HF_TYPE(Foo, "Scripts.Game.Foo", HF_BASES(Bar, IBaz), .executionOrder = -100)
//   }
//
//   struct MailOpened { int id; };   // a plain record or event: no HF_TYPE_BODY
//   HF_TYPE(MailOpened, "Scripts.Mail.MailOpened", HF_NO_BASES)
//
// A specialisation of a class template is declared through an alias, since a
// macro argument cannot hold its comma:
//   using MailHandler = IDataHandler<MailState>;
//   HF_TYPE(MailHandler, "Scripts.Mail.MailHandler", HF_BASES(IHandler))
// (in the template's namespace or in that of one of its arguments).
//
// The trailing arguments are designated initialisers of TypeOptions, in member
// order (.module, .executionOrder, .eventOrder, .priority, .stableName,
// .creatable). Each listed base must itself be declared with HF_TYPE. A factory
// is filled in when the type derives from Object, is default-constructible and
// is not abstract (and .creatable is not false).
//
// TypeOf<T>() returns the one TypeInfo of T: the same address on every call and
// from every translation unit. Names are the storage keys: namespace.Name, "+"
// between a nested type and its outer type, the bare name without a namespace.
//
// Look-ups by name go through a TypeRegistry filled explicitly by each library's
// Register...Types(registry) function; nothing registers itself at static
// initialisation.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Object.h"

namespace platform {

using TypeId = std::uint32_t;
struct TypeInfo;

namespace detail {

// The transitive ancestor set of one TypeInfo, computed on first use. Copying a
// TypeInfo copies no cache: the copy computes its own.
class AncestorCache {
public:
    AncestorCache() = default;
    AncestorCache(const AncestorCache&) {}
    AncestorCache& operator=(const AncestorCache&) { return *this; }

    // Sorted addresses of every type the owner is assignable to, itself included.
    // After the first call this is one acquire load: type tests run in the
    // per-frame walks, where a call into the once-machinery showed up.
    const std::vector<const TypeInfo*>& Get(const TypeInfo& owner) const {
        if (ready_.load(std::memory_order_acquire)) return ancestors_;
        return Compute(owner);
    }

private:
    const std::vector<const TypeInfo*>& Compute(const TypeInfo& owner) const;

    mutable std::atomic<bool> ready_{false};
    mutable std::mutex mutex_;
    mutable std::vector<const TypeInfo*> ancestors_;
};

TypeId NextTypeId();

}  // namespace detail

struct TypeInfo {
    TypeId id = 0;                                   // unique within the process, never 0 for declared types
    std::string_view fullName;                       // "Scripts.Mail.Model.Data.MailState"
    std::string_view shortName;                      // "MailState"
    std::string_view moduleName;                     // "Framework", "Game"; may be empty
    std::vector<const TypeInfo*> bases;              // direct bases, classes and interfaces
    std::unique_ptr<Object> (*factory)() = nullptr;  // null when not creatable
    int executionOrder = 0;
    int eventOrder = 0;
    std::uint32_t priority = 0;
    std::string_view stableName;
    detail::AncestorCache ancestors{};

    // True when this is `other` or derives from it, directly or not. Thread-safe.
    bool IsAssignableTo(const TypeInfo& other) const {
        if (&other == this) return true;
        const auto& all = ancestors.Get(*this);
        return std::binary_search(all.begin(), all.end(), &other);
    }
    template <class T>
    bool IsAssignableTo() const;

    // "Full.Name, Module", or just the full name when the module is empty.
    std::string QualifiedName() const;

    std::unique_ptr<Object> Create() const { return factory ? factory() : nullptr; }
};

// The optional part of an HF_TYPE declaration.
struct TypeOptions {
    std::string_view module{};
    int executionOrder = 0;
    int eventOrder = 0;
    std::uint32_t priority = 0;
    std::string_view stableName{};
    bool creatable = true;
};

namespace detail {
// The argument through which TypeOf finds a type's declaration. A tag, not a
// pointer, so that an undeclared type never falls back to its base's info.
template <class T>
struct TypeTag {};
}  // namespace detail

// True for types declared with HF_TYPE.
template <class T>
concept DeclaredType = requires {
    HfTypeInfoOf(detail::TypeTag<std::remove_cv_t<T>>{});
};

template <class T>
const TypeInfo& TypeOf() {
    // Found by argument-dependent lookup in T's namespace (or as T's friend).
    return HfTypeInfoOf(detail::TypeTag<std::remove_cv_t<T>>{});
}

// The TypeInfo of an object's dynamic type.
inline const TypeInfo& TypeOf(const Object& object) {
    return object.GetTypeInfo();
}

template <class T>
bool TypeInfo::IsAssignableTo() const {
    return IsAssignableTo(TypeOf<T>());
}

// Name look-up for the types a library registers. Filled at start-up by the
// composition root; look-ups are safe from any thread once filling is over.
class TypeRegistry {
public:
    // Throws ArgumentError("Duplicate type: {0}") when the full name is taken.
    // The registry keeps the address, so the info must outlive it (those of
    // TypeOf live for the whole run).
    void Register(const TypeInfo& type);
    template <class T>
    void Register() {
        Register(TypeOf<T>());
    }

    const TypeInfo* FindFull(std::string_view fullName) const;
    // By short name; the first registered wins when several share it.
    const TypeInfo* FindSimple(std::string_view shortName) const;
    // "Full.Name, Module" (spaces after the comma optional); a name without a
    // module part matches as FindFull does.
    const TypeInfo* FindQualified(std::string_view qualifiedName) const;
    const TypeInfo* FindId(TypeId id) const;

    // Registration order.
    std::span<const TypeInfo* const> All() const { return all_; }
    std::size_t Size() const { return all_.size(); }

private:
    std::vector<const TypeInfo*> all_;
    std::unordered_map<std::string_view, const TypeInfo*> byFull_;
    std::unordered_map<std::string_view, const TypeInfo*> bySimple_;
};

namespace detail {

template <class... B>
struct BaseList {};

// The short name is the part after the last '.' or '+'.
constexpr std::string_view ShortNameOf(std::string_view fullName) {
    auto cut = fullName.find_last_of(".+");
    return cut == std::string_view::npos ? fullName : fullName.substr(cut + 1);
}

template <class T>
std::unique_ptr<Object> CreateInstance() {
    return std::unique_ptr<Object>(new T());
}

template <class T, class... B>
TypeInfo MakeTypeInfo(std::string_view fullName, BaseList<B...>, const TypeOptions& options) {
    static_assert((std::is_base_of_v<B, T> && ...), "HF_BASES lists a type that is not a base");
    std::unique_ptr<Object> (*factory)() = nullptr;
    if constexpr (std::is_base_of_v<Object, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        if (options.creatable) factory = &CreateInstance<T>;
    }
    return TypeInfo{
        .id = NextTypeId(),
        .fullName = fullName,
        .shortName = ShortNameOf(fullName),
        .moduleName = options.module,
        .bases = {&TypeOf<B>()...},
        .factory = factory,
        .executionOrder = options.executionOrder,
        .eventOrder = options.eventOrder,
        .priority = options.priority,
        .stableName = options.stableName,
    };
}

}  // namespace detail
}  // namespace platform

// Inside the class body of an Object-derived type (any access section; it
// leaves the section public).
#define HF_TYPE_BODY(Type)                                                              \
public:                                                                                 \
    friend const ::platform::TypeInfo& HfTypeInfoOf(::platform::detail::TypeTag<Type>); \
    const ::platform::TypeInfo& GetTypeInfo() const override {                          \
        return HfTypeInfoOf(::platform::detail::TypeTag<Type>{});                       \
    }

#define HF_BASES(...) \
    ::platform::detail::BaseList<__VA_ARGS__> {}
#define HF_NO_BASES \
    ::platform::detail::BaseList<> {}

// At namespace scope after the type's definition. See the top of this file.
#define HF_TYPE(Type, FullName, Bases, ...)                                                                \
    inline const ::platform::TypeInfo& HfTypeInfoOf(::platform::detail::TypeTag<Type>) {                   \
        static const ::platform::TypeInfo info =                                                           \
            ::platform::detail::MakeTypeInfo<Type>(FullName, Bases, ::platform::TypeOptions{__VA_ARGS__}); \
        return info;                                                                                       \
    }

namespace platform {
HF_TYPE(Object, "Platform.Object", HF_NO_BASES, .module = "Platform", .creatable = false)
}  // namespace platform
