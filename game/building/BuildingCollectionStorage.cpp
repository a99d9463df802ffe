/*
 * Keeps the building layout as one string under a PrefsStore key. Saving copies the items into
 * plain layout records, writes them as XML, compresses the text and encodes it as Base64; Load
 * runs the same steps backwards. When the key is absent, Load turns to a main and a backup file of
 * plain XML, then saves the result under the key, after which the files are no longer consulted.
 * Load and Save pass decoding and storing failures to Report, not to their caller.
 */
#include "game/building/BuildingCollectionStorage.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "game/core/prefs/PrefsStore.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Utf8.h"
#include "platform/codec/XmlRecord.h"
#include "platform/codec/Zlib.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Errors.h"
#include "services/core/LoggedException.h"

namespace game {
namespace layout {

// The stored form; element names are the field names.
struct BuildingItem {
    std::optional<std::string> blueprintName;
    std::optional<std::string> uniqueName;
    std::int32_t cellI = 0;
    std::int32_t cellJ = 0;
    float rotateAngle = 0.0f;
    CellEdge position = CellEdge::Left;
    float durability = 0.0f;
};
// Renaming a field here changes the stored form, and layouts saved before would no longer match
// it.
HF_RECORD(BuildingItem, blueprintName, uniqueName, cellI, cellJ, rotateAngle, position, durability)

struct BuildingCollection {
    std::vector<BuildingItem> BuildingItems;
};
HF_RECORD(BuildingCollection, BuildingItems)

} // namespace layout

namespace {

constexpr const char* kTag = "[BuildingCollectionStorage] ";

std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The regular file test covers a path that opens but is a directory. The plain runtime_error
    // matters: in Load it passes both inner handlers, so the key stays absent and the files are
    // tried again next time.
    if (!in || !std::filesystem::is_regular_file(path)) throw std::runtime_error("Could not open " + path.string());
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::Utf8::Decode(std::as_bytes(std::span<const char>(bytes.data(), bytes.size())));
}

void CreateEmptyFile(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("Could not create " + path.string());
}

void Report(const std::string& message) { services::LoggedException::Report(kTag + message); }

} // namespace

std::filesystem::path BuildingCollectionStorage::FilePath() {
    return platform::Application::persistentDataPath() / FileName();
}

std::filesystem::path BuildingCollectionStorage::FilePathBackup() {
    return platform::Application::persistentDataPath() / FileNameBackup();
}

std::string BuildingCollectionStorage::Serialize() const {
    layout::BuildingCollection saved;
    saved.BuildingItems.reserve(BuildingItems.size());
    for (const auto& item : BuildingItems)
        saved.BuildingItems.push_back({item->BlueprintName, item->UniqueName, item->MapI, item->MapJ,
                                       item->RotateAngle, item->Position, item->Durability});
    return platform::Xml::Serialize(saved);
}

BuildingCollectionStorage BuildingCollectionStorage::Deserialize(std::string_view xml) {
    const auto saved = platform::Xml::Deserialize<layout::BuildingCollection>(xml);
    // Checked before any item is built; an oversized layout is refused whole, not cut short.
    if (saved.BuildingItems.size() > kMaxItems)
        throw platform::FormatError("The layout holds " + std::to_string(saved.BuildingItems.size()) +
                                    " items, past the limit of " + std::to_string(kMaxItems));
    BuildingCollectionStorage result;
    result.BuildingItems.reserve(saved.BuildingItems.size());
    for (const layout::BuildingItem& entry : saved.BuildingItems) {
        auto item = std::make_unique<BuildingItem>();
        item->BlueprintName = entry.blueprintName;
        item->UniqueName = entry.uniqueName;
        item->MapI = entry.cellI;
        item->MapJ = entry.cellJ;
        item->RotateAngle = entry.rotateAngle;
        item->Position = entry.position;
        item->Durability = entry.durability;
        result.BuildingItems.push_back(std::move(item));
    }
    return result;
}

std::string BuildingCollectionStorage::Compress(std::string_view text) {
    try {
        return platform::Base64::Encode(platform::Zlib::Compress(platform::Utf8::Encode(text), 9));
    } catch (const std::exception&) {
        // The unpacked text is a valid fallback, because Decompress returns what it cannot unpack
        // unchanged.
        return std::string(text);
    }
}

// Undoes Compress step by step. Input that is not Base64, not a compressed stream or not UTF-8
// afterwards comes back as it came, so plain XML passes through to Deserialize.
std::string BuildingCollectionStorage::Decompress(std::string_view data) {
    std::vector<std::byte> packed;
    try {
        packed = platform::Base64::Decode(data);
    } catch (const std::exception&) {
        return std::string(data);
    }
    // Past the bound it throws rather than falling back: such a blob is no layout in any form.
    const auto inflated = platform::Zlib::Decompress(packed, kMaxTextBytes);
    if (!inflated) return std::string(data);
    try {
        return platform::Utf8::Decode(*inflated);
    } catch (const std::exception&) {
        return std::string(data);
    }
}

std::string BuildingCollectionStorage::SavedText() const { return Compress(Serialize()); }

void BuildingCollectionStorage::Save() const {
    // Nothing is thrown to the caller; a failed write shows only in the report.
    try {
        PrefsStore::SetString(kKey, SavedText());
    } catch (const std::exception& error) {
        Report(std::string("The layout was not saved: ") + error.what());
    }
}

BuildingCollectionStorage BuildingCollectionStorage::Load() { return Load(platform::Application::persistentDataPath()); }

BuildingCollectionStorage BuildingCollectionStorage::Load(const std::filesystem::path& folder) {
    // A present key settles the matter, even when its text is empty or unreadable: the old files
    // are read only while the key is absent.
    if (PrefsStore::HasKey(kKey)) {
        const std::string text = PrefsStore::GetString(kKey, "");
        if (text.empty()) return {};
        try {
            return Deserialize(Decompress(text));
        } catch (const std::exception& error) {
            // Kept aside first: the next save writes over the key.
            const std::string side = PrefsStore::KeepUnreadable(kKey, text);
            Report(std::string(error.what()) + " (the stored layout is kept under " + side + ")");
            return {};
        }
    }

    const std::filesystem::path main = folder / FileName();
    const std::filesystem::path backup = folder / FileNameBackup();
    BuildingCollectionStorage result;
    std::error_code ignored;
    // IsNew is set when the key and both of the old files are absent.
    result.IsNew = !std::filesystem::exists(main, ignored) && !std::filesystem::exists(backup, ignored);
    if (!result.IsNew) {
        try {
            if (!std::filesystem::exists(main)) CreateEmptyFile(main);
            if (!std::filesystem::exists(backup)) CreateEmptyFile(backup);
            try {
                // The copy follows a successful parse, so a main file that does not parse never
                // overwrites the backup.
                result = Deserialize(ReadTextFile(main));
                std::filesystem::copy_file(main, backup, std::filesystem::copy_options::overwrite_existing);
            } catch (const platform::Error& error) {
                Report(error.what());
                result = Deserialize(ReadTextFile(backup));
            } catch (const std::filesystem::filesystem_error& error) {
                Report(error.what());
                result = Deserialize(ReadTextFile(backup));
            }
        } catch (const platform::Error& error) {
            // Control goes on to Save from here, so the key gets written even though neither file
            // could be parsed; the handler below returns before that.
            Report(error.what());
        } catch (const std::exception& error) {
            // The folder itself failed us: leave the key absent so the files are tried again.
            Report(std::string("The old layout files could not be read: ") + error.what());
            return result;
        }
    }
    // This also runs for a new home. Once the save succeeds, the next Load finds the key and skips
    // the files.
    result.Save();
    return result;
}

} // namespace game
