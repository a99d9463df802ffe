/*
 * Turns one sheet cell into a value and stores it through the member's setter, choosing the
 * conversion by the member's type. A composite gives the cell to the first converter in its list
 * that accepts the member, so list order decides the outcome. Cells that carry no value are
 * settled before any conversion, and a cell that does not convert leaves as an exception, to which
 * ImportSheetRows adds the line and column.
 */
#include <exception>
#include <string>

#include "framework/balance/import/SheetConversion.h"
#include "framework/balance/import/SheetConverters.h"
#include "framework/balance/import/TimeSpanCell.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numeric.h"
#include "platform/runtime/Text.h"

namespace framework {
namespace {

void LogErrorCell(const SheetTarget& target, const SheetMember& member, std::string_view text) {
    platform::Log::Warning("Sheets error cell '" + std::string(TrimSheetText(text)) + "' in " + target.className +
                           "." + member.name +
                           " \xE2\x80\x94 leaving default. Fix the formula or the lookup source in the spreadsheet.");
}

// Empty, blank and error cells carry no value: an optional member is cleared,
// any other left as it is. True when the cell was one of those.
bool StoreNoValue(const SheetTarget& target, const SheetMember& member, const SheetValue& cell) {
    const std::string text = SheetCellText(cell);
    const bool errorCell = cell.As<std::string>() && IsSheetErrorCell(text);
    if (errorCell) LogErrorCell(target, member, text);
    if (!errorCell && !cell.IsEmpty() && !TrimSheetText(text).empty()) return false;
    // The setter runs for optionals only: an empty value resets them, while AssignSheetValue would
    // throw a mismatch for a plain member such as an integer.
    if (member.type->kind == SheetKind::Optional) member.set(target.object, SheetValue());
    return true;
}

bool IsNumber(const SheetValue& cell) {
    return cell.As<double>() || cell.As<std::int64_t>() || cell.As<std::uint64_t>();
}

} // namespace

SheetConverterList DefaultSheetConverters() {
    // The enum converter must come before the value converter in both lists, since the latter
    // accepts every member that has a type and would take the enums too.
    SheetConverterList elements = {std::make_shared<SheetEnumConverter>(), std::make_shared<SheetValueConverter>()};
    return {std::make_shared<SheetArrayConverter>(elements), std::make_shared<SheetDictionaryConverter>(elements),
            std::make_shared<SheetEnumConverter>(), std::make_shared<SheetValueConverter>()};
}

bool SheetValueConverter::CanConvert(const SheetValue&, const SheetMember& member) const {
    return member.type != nullptr;
}

void SheetValueConverter::SetValue(const SheetTarget& target, const SheetMember& member, const SheetValue& cell) const {
    if (!member.type) return;
    if (StoreNoValue(target, member, cell)) return;
    const SheetType& type = *member.type;
    // Text such as "1.00:00:00" is parsed here into one day; a failure leaves with the parser's
    // own message and skips the log entry below. A numeric cell goes on to ConvertSheetValue.
    if (type.kind == SheetKind::TimeSpan && cell.As<std::string>()) {
        member.set(target.object, ParseTimeSpanCell(*cell.As<std::string>()));
        return;
    }
    if (type.kind == SheetKind::DateTime && IsNumber(cell)) {
        member.set(target.object, ConvertSheetValue(cell, type));
        return;
    }
    SheetValue converted;
    try {
        converted = ConvertSheetValue(cell, type);
    } catch (const std::exception&) {
        platform::Log::Error("Cant Convert " + SheetCellText(cell) + " To Field | " + type.name + " " +
                             target.className + "." + member.name + " ");
        // Rethrows the same exception after logging which class and member failed, so the caller
        // still gets the original message.
        throw;
    }
    member.set(target.object, converted);
}

bool SheetEnumConverter::CanConvert(const SheetValue&, const SheetMember& member) const {
    return member.type && member.type->kind == SheetKind::Enum;
}

void SheetEnumConverter::SetValue(const SheetTarget& target, const SheetMember& member, const SheetValue& cell) const {
    if (!member.type) return;
    const std::string text = SheetCellText(cell);
    if (IsSheetErrorCell(text)) {
        LogErrorCell(target, member, text);
        return;
    }
    if (text.empty()) {
        // An empty cell stores number 0, whether or not an enumerator has it, whereas an error
        // cell above leaves the member unchanged.
        member.set(target.object, std::int64_t{0});
        return;
    }
    // Cells match by name only, ignoring case, so the text "2" fails even if an enumerator has
    // that number. Among names differing only in case, the first declared wins.
    for (const auto& [name, number] : member.type->enumerators)
        if (platform::EqualsIgnoreCase(name, text)) {
            member.set(target.object, number);
            return;
        }
    const platform::FormatError failure("Requested value '" + text + "' was not found in " + member.type->name +
                                        " (" + target.className + "." + member.name + ")");
    platform::Log::Error("Parse Info: targetType " + member.type->name + " | value " + text);
    platform::Log::Exception(failure);
    throw failure;
}

bool CompositeSheetConverter::CanConvert(const SheetValue& cell, const SheetMember& member) const {
    for (const auto& converter : converters_)
        if (converter->CanConvert(cell, member)) return true;
    return false;
}

void CompositeSheetConverter::SetValue(const SheetTarget& target, const SheetMember& member,
                                       const SheetValue& cell) const {
    // If no converter accepts the member, nothing is stored and nothing is thrown; callers that
    // need to know ask CanConvert first.
    for (const auto& converter : converters_)
        if (converter->CanConvert(cell, member)) {
            converter->SetValue(target, member, cell);
            return;
        }
}

} // namespace framework
