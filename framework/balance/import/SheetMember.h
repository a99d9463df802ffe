#pragma once
// The members of a row class as the spreadsheet import sees them: for each
// field of the class's field list (HF_RECORD, a base's fields first) its name,
// its SheetType and a setter that stores a converted value into an object.
// A SheetTarget names the object being filled and its class, for error lines.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/balance/import/SheetValue.h"
#include "platform/codec/Record.h"

namespace framework {

struct SheetTarget {
    // The class's simple name.
    std::string className;
    void* object = nullptr;
};

struct SheetMember {
    std::string name;
    // Null for a member that is neither a field nor a property: converters
    // leave such a member alone.
    const SheetType* type = nullptr;
    // Stores a value of `type` into the member of the target object.
    std::function<void(void* object, const SheetValue& value)> set;
};

template <class T>
    requires platform::IsRecord<T>
SheetTarget MakeSheetTarget(T& object) {
    return SheetTarget{std::string(platform::Record<T>::Name()), &object};
}

// The fields of T in declaration order.
template <class T>
    requires platform::IsRecord<T>
const std::vector<SheetMember>& SheetMembers() {
    static const std::vector<SheetMember> members = [] {
        std::vector<SheetMember> out;
        std::apply(
            [&](const auto&... field) {
                (out.push_back(SheetMember{
                     std::string(field.name),
                     &SheetTypeOf<typename std::remove_cvref_t<decltype(field)>::Member>(),
                     [pointer = field.member](void* object, const SheetValue& value) {
                         AssignSheetValue(static_cast<T*>(object)->*pointer, value);
                     }}),
                 ...);
            },
            platform::Record<T>::FieldList());
        return out;
    }();
    return members;
}

// The member of T named `name` (exact, then ignoring ASCII case), or null.
template <class T>
    requires platform::IsRecord<T>
const SheetMember* FindSheetMember(std::string_view name) {
    const std::vector<SheetMember>& members = SheetMembers<T>();
    for (const SheetMember& member : members)
        if (member.name == name) return &member;
    for (const SheetMember& member : members)
        if (platform::detail::EqualsIgnoringAsciiCase(member.name, name)) return &member;
    return nullptr;
}

// The untyped holder that the collection converters let their element
// converters fill: one Object member per piece ("obj", or "key" and "value").
struct SheetHolder {
    SheetValue value;
    static SheetTarget Target(SheetHolder& holder) { return SheetTarget{"SheetHolder", &holder}; }
    // An Object member of the holder under the given name.
    static SheetMember Member(std::string name);
};

} // namespace framework
