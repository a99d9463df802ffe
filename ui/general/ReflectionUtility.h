#pragma once
// Reflection in the house forms: types come from the type registry (by base,
// or by a marker type a class lists among its bases), fields from the record
// field lists.
//
// A "marker" is an empty type a class names among its bases (HF_BASES), the
// counterpart of a class attribute; with inherit, a marker on any ancestor
// counts, without it only the class's own direct bases.

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game::general {

struct ReflectionUtility {
    // Creatable types carrying the marker, in registration order.
    static std::vector<const platform::TypeInfo*> GetTypesWithAttribute(const platform::TypeRegistry& registry,
                                                                        const platform::TypeInfo& marker,
                                                                        bool inherit);
    // Types assignable to type (itself included); with creatableTypesOnly only those with a factory.
    static std::vector<const platform::TypeInfo*> GetAllTypesThatImplement(const platform::TypeRegistry& registry,
                                                                           const platform::TypeInfo& type,
                                                                           bool creatableTypesOnly = true);

    // The record's field names, each once (a derived record's field hides a base's of that name).
    template <class T>
    static std::vector<std::string_view> GetAllFieldsInherited() {
        std::vector<std::string_view> names;
        for (std::string_view name : platform::Record<T>::Names()) {
            std::erase(names, name);
            names.push_back(name);
        }
        return names;
    }

    template <class T>
    static bool GetFieldInherited(std::string_view fieldName) {
        for (std::string_view name : platform::Record<T>::Names())
            if (name == fieldName) return true;
        return false;
    }

    // Copies every field of from into the field of the same name and type in to; the others
    // are skipped.
    template <class From, class To>
    static void CopySerializableValues(const From& from, To& to) {
        platform::Record<From>::ForEach(from, [&](std::string_view name, const auto& source) {
            platform::Record<To>::ForEach(to, [&](std::string_view targetName, auto& target) {
                using Source = std::remove_cvref_t<decltype(source)>;
                using Target = std::remove_cvref_t<decltype(target)>;
                if constexpr (std::is_same_v<Source, Target> && std::is_copy_assignable_v<Target>) {
                    if (name == targetName) target = source;
                }
            });
        });
    }
};

}  // namespace game::general
