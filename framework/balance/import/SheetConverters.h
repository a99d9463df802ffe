#pragma once
// The converters of the spreadsheet import: each turns one cell (a text, or a
// number: double or 64-bit integer) into the value of one member of a row
// object and stores it there.
//
//   SheetValueConverter       any field; the general conversion (SheetConversion.h)
//   SheetArrayConverter       "[a;b;c]" / "[]" into an array member
//   SheetDictionaryConverter  "{k:v;k2:v2}" / "{}" into a dictionary member
//   SheetEnumConverter        an enumerator by name, ignoring case
//   CompositeSheetConverter   the first converter of its list that can convert
//
// The collection converters fill their elements through a composite of the
// converters they were given, each piece held in an untyped holder first.
// Every conversion is invariant: no machine locale changes what a cell means.
// Failures throw after the error lines described at each converter.

#include <memory>
#include <vector>

#include "framework/balance/import/SheetMember.h"

namespace framework {

class ISheetValueConverter {
public:
    virtual ~ISheetValueConverter() = default;
    virtual bool CanConvert(const SheetValue& cell, const SheetMember& member) const = 0;
    // Converts the cell and stores it into the member of the target.
    virtual void SetValue(const SheetTarget& target, const SheetMember& member, const SheetValue& cell) const = 0;
};

using SheetConverterList = std::vector<std::shared_ptr<const ISheetValueConverter>>;

// An error cell ("#N/A", "#REF!", ... in any case) logs "Sheets error cell ..."
// and leaves the member; an empty or blank cell leaves it too; both clear an
// optional member. A time-span member takes "[-][d.]hh:mm[:ss[.fffffff]]" or a
// number of seconds ("TimeSpan :Parse Error: " + text otherwise); a date member
// takes a number as its 100 ns ticks. Other values go through the general
// conversion; a failure logs "Cant Convert {0} To Field | {1} {2}.{3} ".
class SheetValueConverter final : public ISheetValueConverter {
public:
    bool CanConvert(const SheetValue& cell, const SheetMember& member) const override;
    void SetValue(const SheetTarget& target, const SheetMember& member, const SheetValue& cell) const override;
};

class SheetEnumConverter final : public ISheetValueConverter {
public:
    bool CanConvert(const SheetValue& cell, const SheetMember& member) const override;
    // Empty: the enum's zero. An error cell is logged and leaves the member, as
    // with every converter. An unknown name logs "Parse Info: targetType {0} |
    // value {1}" and the failure, then throws.
    void SetValue(const SheetTarget& target, const SheetMember& member, const SheetValue& cell) const override;
};

class CompositeSheetConverter final : public ISheetValueConverter {
public:
    explicit CompositeSheetConverter(SheetConverterList converters) : converters_(std::move(converters)) {}
    bool CanConvert(const SheetValue& cell, const SheetMember& member) const override;
    // Nothing when no converter of the list can convert.
    void SetValue(const SheetTarget& target, const SheetMember& member, const SheetValue& cell) const override;

private:
    SheetConverterList converters_;
};

class SheetArrayConverter final : public ISheetValueConverter {
public:
    explicit SheetArrayConverter(SheetConverterList converters) : elements_(std::move(converters)) {}
    // The cell's text holds "[" and "]" and the member is an array.
    bool CanConvert(const SheetValue& cell, const SheetMember& member) const override;
    // "[]" is empty; otherwise the brackets are dropped and the text split at
    // ";" (pieces not trimmed, empty pieces kept).
    void SetValue(const SheetTarget& target, const SheetMember& member, const SheetValue& cell) const override;

private:
    CompositeSheetConverter elements_;
};

class SheetDictionaryConverter final : public ISheetValueConverter {
public:
    explicit SheetDictionaryConverter(SheetConverterList converters) : elements_(std::move(converters)) {}
    // The member is a dictionary and the text holds "{", "}" and ":", or is "{}".
    bool CanConvert(const SheetValue& cell, const SheetMember& member) const override;
    // Entries split at ";", key and value at the first ":" (both trimmed); an
    // enum key or value by its exact name. A repeated key fails with
    // "already contains key:" + key.
    void SetValue(const SheetTarget& target, const SheetMember& member, const SheetValue& cell) const override;

private:
    CompositeSheetConverter elements_;
};

// The order the import tool uses: collections, then enums, then the rest.
SheetConverterList DefaultSheetConverters();

} // namespace framework
