#pragma once
// The snapshot of PrefsStore's three tables: the framework data type under which
// the whole store is saved (key and stable name "DataPlayerPrefs"), and the
// checkpoint the migration takes before a patch sequence.
//
// JSON form: {"buildingData": null, "listSting": [{"Key": k, "Value": text}],
// "listFloat": [{"Key": k, "Value": float}], "listInt": [{"Key": k, "Value": int}]}
// ("listSting" is the stored spelling). The XML form, compressed with zlib and
// Base64-encoded, is what a "game.sav" file holds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct PrefStringEntry {
    std::string Key;
    // Null in a stored snapshot reads as the empty text.
    std::optional<std::string> Value;
    bool operator==(const PrefStringEntry&) const = default;
};
HF_RECORD(PrefStringEntry, Key, Value)

struct PrefFloatEntry {
    std::string Key;
    float Value = 0.0f;
    bool operator==(const PrefFloatEntry&) const = default;
};
HF_RECORD(PrefFloatEntry, Key, Value)

struct PrefIntEntry {
    std::string Key;
    std::int32_t Value = 0;
    bool operator==(const PrefIntEntry&) const = default;
};
HF_RECORD(PrefIntEntry, Key, Value)

struct DataPlayerPrefs {
    // The string-table key under which the base layout is kept compressed.
    static constexpr std::string_view BuildingCollection = "buildingCollection";

    // An uncompressed base-layout XML of older records; new snapshots leave it null.
    std::optional<std::string> buildingData;
    std::vector<PrefStringEntry> listSting;
    std::vector<PrefFloatEntry> listFloat;
    std::vector<PrefIntEntry> listInt;

    // A snapshot of every entry of the bound PrefsStore tables.
    static DataPlayerPrefs CreateCurrentState();

    // Replaces the bound tables by this record: a buildingData text becomes the
    // compressed "buildingCollection" string, then the floats, strings and ints
    // are written in list order (a later entry of a key replaces an earlier one).
    // The new tables are built aside and swapped in only when all of it
    // succeeded, so a failure logs "### RewritePlayerPerfs() [ <message>]",
    // returns false and leaves the tables as they were.
    bool RewritePlayerPerfs() const;

    // Reads a stored snapshot row by row. Rows that cannot be entries of their
    // list (not an object, a key that is absent or not text, a value of the
    // wrong kind) are left out and given back in `rejected`: a snapshot-shaped
    // JSON text of those rows alone, empty when every row was read. A text that
    // is not a JSON object throws FormatError.
    static DataPlayerPrefs ReadStored(std::string_view text, std::string& rejected);

    // True when the three lists are empty (buildingData does not count).
    bool IsClear() const { return listSting.empty() && listFloat.empty() && listInt.empty(); }

    // The compressed XML form of this record.
    std::string SerializeToXML() const;
    // Reads a compressed (or plain) XML form; null for an empty text, and null
    // with "### CreateFromXML() [ <message>]" logged when it cannot be read.
    static std::optional<DataPlayerPrefs> CreateFromXML(std::string_view text);

    bool operator==(const DataPlayerPrefs&) const = default;
};
HF_RECORD(DataPlayerPrefs, buildingData, listSting, listFloat, listInt)
HF_TYPE(DataPlayerPrefs, "DataPlayerPrefs", HF_NO_BASES, .module = "Game", .stableName = "DataPlayerPrefs")

// zlib, then Base64, of the text's UTF-8 bytes; the text itself when that fails.
std::string CompressText(std::string_view text);
// The most a packed snapshot may inflate to: far above any save, and a small
// hostile stream never costs more memory than this.
inline constexpr std::size_t kMaxSnapshotTextBytes = std::size_t{64} << 20;

// The reverse; the text itself when it is not Base64 of a zlib stream. A stream
// that inflates past kMaxSnapshotTextBytes throws FormatError when it gets there.
std::string DecompressText(std::string_view text);

} // namespace game
