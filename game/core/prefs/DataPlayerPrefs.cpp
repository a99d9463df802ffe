/*
 * Turns the bound tables into a plain record and back, and moves that record through JSON and
 * compressed XML. CreateCurrentState copies the tables out; RewritePlayerPerfs builds a fresh set
 * from a record and swaps it in. ReadStored takes the JSON apart by hand, so that one bad row
 * costs that row and not the whole list, while CreateFromXML gives either a whole record or none.
 * CompressText and DecompressText are a pair: where packing fails the plain text is kept, and
 * unpacking hands back unchanged a text that was not packed.
 */
#include "game/core/prefs/DataPlayerPrefs.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <span>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "platform/codec/Base64.h"
#include "platform/codec/JsonRecord.h"
#include "platform/codec/XmlRecord.h"
#include "platform/codec/Zlib.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(game::DataPlayerPrefs);

namespace game {

namespace {

bool IsBlank(const std::optional<std::string>& text) {
    if (!text) return true;
    // The cast matters: isspace on a negative char is undefined, and UTF-8 bytes above 127 are
    // negative where char is signed.
    for (char c : *text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

// The member of a row that a field of that name reads from: the exact name
// first, then the name ignoring ASCII case (as the record reader matches).
const nlohmann::ordered_json* MemberOf(const nlohmann::ordered_json& row, std::string_view name) {
    if (auto exact = row.find(name); exact != row.end()) return &*exact;
    for (auto it = row.begin(); it != row.end(); ++it) {
        const std::string& member = it.key();
        // Sizes are compared first because this form of std::equal reads as many characters of
        // name as member has.
        if (member.size() == name.size() &&
            std::equal(member.begin(), member.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return &*it;
    }
    return nullptr;
}

// Sorts the elements of one list into read rows and rejected ones. An absent or null list adds
// nothing, and a value that is no array is rejected whole. For listInt
// [{"Key":"a","Value":1},{"Value":2}], rows gains a = 1 and rejected gets "listInt":[{"Value":2}].
template <class Entry>
void ReadRows(const nlohmann::ordered_json& root, const char* list, std::vector<Entry>& rows,
              nlohmann::ordered_json& rejected) {
    const nlohmann::ordered_json* stored = MemberOf(root, list);
    if (!stored || stored->is_null()) return;
    if (!stored->is_array()) {
        rejected[list] = *stored;
        return;
    }
    for (const nlohmann::ordered_json& row : *stored) {
        // A fresh entry for each element, so a read that throws halfway leaves nothing behind in
        // rows.
        Entry entry;
        const nlohmann::ordered_json* key = row.is_object() ? MemberOf(row, "Key") : nullptr;
        bool read = key && key->is_string();
        if (read) {
            try {
                platform::Json::ReadInto(row, entry);
            } catch (const std::exception&) {
                read = false;
            }
        }
        if (read)
            rows.push_back(std::move(entry));
        else
            rejected[list].push_back(row);
    }
}

// A view, not a copy: the text must outlive the span.
std::span<const std::byte> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::byte*>(text.data()), text.size()};
}

} // namespace

std::string CompressText(std::string_view text) {
    try {
        return platform::Base64::Encode(platform::Zlib::Compress(BytesOf(text)));
    } catch (const std::exception&) {
        return std::string(text);
    }
}

std::string DecompressText(std::string_view text) {
    std::vector<std::byte> packed;
    try {
        packed = platform::Base64::Decode(text);
    } catch (const std::exception&) {
        return std::string(text);
    }
    // A stream past the bound throws to the caller, naming the bound: it is a
    // packed snapshot, only too large to read, not a plain text.
    if (auto plain = platform::Zlib::Decompress(packed, kMaxSnapshotTextBytes))
        return std::string(reinterpret_cast<const char*>(plain->data()), plain->size());
    // Valid Base64 without a readable stream inside: the text is taken as plain after all.
    return std::string(text);
}

// buildingData stays null here: the compressed layout is an ordinary string entry and travels in
// listSting.
DataPlayerPrefs DataPlayerPrefs::CreateCurrentState() {
    DataPlayerPrefs record;
    const PrefsTables* tables = PrefsStore::Tables();
    // With no tables bound the result looks the same as that of an empty store.
    if (!tables) return record;
    record.listFloat.reserve(tables->Floats().size());
    for (const auto& [key, value] : tables->Floats()) record.listFloat.push_back({key, value});
    record.listSting.reserve(tables->Strings().size());
    for (const auto& [key, value] : tables->Strings()) record.listSting.push_back({key, value});
    record.listInt.reserve(tables->Ints().size());
    for (const auto& [key, value] : tables->Ints()) record.listInt.push_back({key, value});
    return record;
}

DataPlayerPrefs DataPlayerPrefs::ReadStored(std::string_view text, std::string& rejected) {
    const nlohmann::ordered_json root = platform::Json::Parse(text);
    if (!root.is_object()) throw platform::FormatError("the snapshot is not a JSON object");
    DataPlayerPrefs record;
    nlohmann::ordered_json left = nlohmann::ordered_json::object();
    if (const nlohmann::ordered_json* building = MemberOf(root, "buildingData"); building && !building->is_null()) {
        if (building->is_string())
            record.buildingData = building->get<std::string>();
        else
            left["buildingData"] = *building;
    }
    ReadRows(root, "listSting", record.listSting, left);
    ReadRows(root, "listFloat", record.listFloat, left);
    ReadRows(root, "listInt", record.listInt, left);
    // Overwrites the caller's text in both cases, so nothing from an earlier read lingers in it.
    rejected = left.empty() ? std::string() : left.dump();
    return record;
}

bool DataPlayerPrefs::RewritePlayerPerfs() const {
    try {
        PrefsTables* current = PrefsStore::Tables();
        // Thrown inside the try, so unbound tables end as a logged failure and false, not as an
        // exception to the caller.
        if (!current) throw platform::InvalidOperationError(PrefsStore::kUnboundMessage);
        PrefsTables rebuilt;
        // Written first, so a "buildingCollection" entry in listSting replaces it. A text of
        // nothing but white space counts as absent.
        if (!IsBlank(buildingData)) rebuilt.SetString(BuildingCollection, CompressText(*buildingData));
        for (const PrefFloatEntry& entry : listFloat) rebuilt.SetFloat(entry.Key, entry.Value);
        for (const PrefStringEntry& entry : listSting) rebuilt.SetString(entry.Key, entry.Value.value_or(""));
        for (const PrefIntEntry& entry : listInt) rebuilt.SetInt(entry.Key, entry.Value);
        // The last step that changes anything: the old entries move into rebuilt and are freed
        // with it on return.
        current->Swap(rebuilt);
        return true;
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("### RewritePlayerPerfs() [ ") + error.what() + "]");
        return false;
    }
}

std::string DataPlayerPrefs::SerializeToXML() const { return CompressText(platform::Xml::Serialize(*this)); }

std::optional<DataPlayerPrefs> DataPlayerPrefs::CreateFromXML(std::string_view text) {
    if (text.empty()) return std::nullopt;
    try {
        // Unpacking stays inside the try because a stream past the size bound throws.
        return platform::Xml::Deserialize<DataPlayerPrefs>(DecompressText(text));
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("### CreateFromXML() [ ") + error.what() + "]");
        return std::nullopt;
    }
}

} // namespace game
