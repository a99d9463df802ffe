/*
 * Converts bracketed cells into array and dictionary members. Each converter strips the brackets,
 * splits the text at ";", passes each piece through the element converters into an untyped
 * SheetHolder, and then converts the held value to the element type. The member is set once, after
 * the last piece, so a piece that throws leaves it as it was.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "framework/balance/import/SheetConversion.h"
#include "framework/balance/import/SheetConverters.h"

namespace framework {
namespace {

// Removes every occurrence of the characters, inside pieces as well as at the ends.
std::string Without(std::string text, std::string_view characters) {
    std::erase_if(text, [&](char c) { return characters.find(c) != std::string_view::npos; });
    return text;
}

// Returns at least one piece and keeps empty ones: "a;;b" gives "a", "", "b", and a trailing
// separator adds a final "".
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return pieces;
        start = at + 1;
    }
}

// Lets the element converters store a piece into an untyped holder member.
SheetValue Hold(const CompositeSheetConverter& elements, const std::string& memberName, const std::string& piece) {
    SheetHolder holder;
    const SheetMember member = SheetHolder::Member(memberName);
    elements.SetValue(SheetHolder::Target(holder), member, SheetValue(piece));
    return holder.value;
}

// An enum by its exact name; anything else by the general conversion. A piece
// that held no value becomes "" for a text and an empty optional; any other
// type cannot take it.
SheetValue ConvertElement(const SheetValue& held, const SheetType& type) {
    // So "[1;;3]" throws for an integer array instead of reading the gap as 0.
    if (held.IsEmpty() && type.kind != SheetKind::Text && type.kind != SheetKind::Optional)
        throw platform::FormatError("An empty element cannot be converted to " + type.name);
    return ConvertSheetValue(held, type);
}

} // namespace

const SheetType& SheetObjectType() {
    // Static, so the pointer that each holder member keeps to this type stays valid.
    static const SheetType type{SheetKind::Object, "Object", 0, nullptr, nullptr, {}};
    return type;
}

SheetMember SheetHolder::Member(std::string name) {
    // The setter casts blindly, so this member may be used only with a target made from a
    // SheetHolder.
    return SheetMember{std::move(name), &SheetObjectType(),
                       [](void* object, const SheetValue& value) { static_cast<SheetHolder*>(object)->value = value; }};
}

bool SheetArrayConverter::CanConvert(const SheetValue& cell, const SheetMember& member) const {
    const std::string* text = cell.As<std::string>();
    return text && member.type && member.type->kind == SheetKind::Array &&
           text->find('[') != std::string::npos && text->find(']') != std::string::npos;
}

// Relies on CanConvert having been true, since the member's element type is dereferenced
// unchecked. Only the exact text "[]" is an empty array; "[ ]" yields one piece holding a blank.
void SheetArrayConverter::SetValue(const SheetTarget& target, const SheetMember& member, const SheetValue& cell) const {
    const std::string text = SheetCellText(cell);
    SheetValue::List elements;
    if (text != "[]")
        for (const std::string& piece : SplitAt(Without(text, "[]"), ';'))
            elements.push_back(ConvertElement(Hold(elements_, "obj", piece), *member.type->element));
    member.set(target.object, std::move(elements));
}

bool SheetDictionaryConverter::CanConvert(const SheetValue& cell, const SheetMember& member) const {
    const std::string* text = cell.As<std::string>();
    if (!text || !member.type || member.type->kind != SheetKind::Dictionary) return false;
    // Tested on its own because an empty dictionary has no ":" to find.
    if (*text == "{}") return true;
    return text->find('{') != std::string::npos && text->find('}') != std::string::npos &&
           text->find(':') != std::string::npos;
}

void SheetDictionaryConverter::SetValue(const SheetTarget& target, const SheetMember& member,
                                        const SheetValue& cell) const {
    const std::string text = SheetCellText(cell);
    SheetPairs pairs;
    std::vector<std::string> keys;
    if (text != "{}")
        for (const std::string& piece : SplitAt(Without(text, "{}"), ';')) {
            const std::vector<std::string> parts = SplitAt(piece, ':');
            // A trailing ";" ends up here too: "{a:1;}" leaves an empty last entry, which has no
            // ":" and fails.
            if (parts.size() < 2)
                throw platform::FormatError("The dictionary entry '" + piece + "' of " + target.className + "." +
                                            member.name + " has no ':'");
            const std::string key(TrimSheetText(parts[0]));
            const std::string value(TrimSheetText(parts[1]));
            const SheetValue heldKey = Hold(elements_, "key", key);
            const SheetValue heldValue = Hold(elements_, "value", value);
            // Compares the trimmed key texts before conversion; the loop further down compares the
            // converted keys.
            if (std::find(keys.begin(), keys.end(), key) != keys.end())
                throw platform::ArgumentError("already contains key:" + key);
            keys.push_back(key);
            const SheetValue convertedKey = ConvertElement(heldKey, *member.type->element);
            // Two texts may name one key ("1" and "01" into integers).
            for (std::size_t i = 0; i < pairs.keysAndValues.size(); i += 2)
                if (SheetCellText(pairs.keysAndValues[i]) == SheetCellText(convertedKey))
                    throw platform::ArgumentError("already contains key:" + key);
            // Keys sit at even indexes with their values right after them, which is why the
            // duplicate scan steps by two. Both pushes must stay together.
            pairs.keysAndValues.push_back(convertedKey);
            pairs.keysAndValues.push_back(ConvertElement(heldValue, *member.type->mapped));
        }
    member.set(target.object, std::move(pairs));
}

} // namespace framework
