#pragma once
// The saved home base: the ordered list of placed items, kept in PrefsStore
// under "buildingCollection" as XML, compressed as one zlib stream (level 9)
// and encoded in Base64. The XML form is the records' stored form (Xml.h):
//
//     <?xml version="1.0" encoding="utf-16"?>
//     <BuildingCollection xmlns:xsi="..." xmlns:xsd="...">
//       <BuildingItems>
//         <BuildingItem>
//           <blueprintName>Wall 1</blueprintName>   (left out when null)
//           <uniqueName>Wall 1</uniqueName>         (left out when null)
//           <cellI>28</cellI>
//           <cellJ>8</cellJ>
//           <rotateAngle>0</rotateAngle>            (shortest round-trip float)
//           <position>Right</position>
//           <durability>80</durability>
//         </BuildingItem>
//       </BuildingItems>
//     </BuildingCollection>
//
// BuildingCollection.xml and BuildingCollectionBackup.xml in the persistent
// data folder are an older home of the layout, read once when the key is absent.
// Main thread only (PrefsStore).
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/building/BuildingItem.h"

namespace game {

class BuildingCollectionStorage {
public:
    static constexpr const char* kKey = "buildingCollection";
    // The most the stored text may inflate to. A saved item is about 250 bytes of XML, so this
    // holds some 250,000 items, far more than the home grid has cells; a blob that inflates
    // further is refused as unreadable once the bound is reached, never inflated whole.
    static constexpr std::size_t kMaxTextBytes = std::size_t{64} << 20;
    // The most items a readable layout holds: ten for every cell of a 400-cell grid, far more
    // than a cell's floor, edges and furniture can take. Each item is drawn at the start, so a
    // text of more (10,000 cost seconds a start, 100,000 minutes) is refused as unreadable.
    static constexpr std::size_t kMaxItems = 4000;

    BuildingCollectionStorage() = default;
    BuildingCollectionStorage(BuildingCollectionStorage&&) = default;
    BuildingCollectionStorage& operator=(BuildingCollectionStorage&&) = default;

    // In insertion order; the saved text keeps it.
    std::vector<std::unique_ptr<BuildingItem>> BuildingItems;
    // Not saved: Load found no layout anywhere (no key and no old files).
    bool IsNew = false;

    static std::string BuildingCollectionConst() { return kKey; }
    static std::string FileName() { return "BuildingCollection.xml"; }
    static std::string FileNameBackup() { return "BuildingCollectionBackup.xml"; }
    static std::filesystem::path FilePath();
    static std::filesystem::path FilePathBackup();

    // The stored layout, or an empty one. Text under the key that cannot be
    // read is copied to a side key (PrefsStore::KeepUnreadable, so
    // "buildingCollection_Unreadable") and logged before anything can save over
    // it. Without the key, the old XML files of `folder` are read once (the main
    // file, else the backup) and the result is saved under the key; with
    // neither, the empty layout is saved. A file that cannot be created or opened
    // is logged and nothing is saved, so the files are tried again next time.
    static BuildingCollectionStorage Load();
    static BuildingCollectionStorage Load(const std::filesystem::path& folder);

    // Stores the layout under the key (PrefsStore flushes at its save points).
    // Never throws: a failure is logged and the previous value stays; when only
    // the compression fails the plain XML is stored, which Load also reads.
    void Save() const;

    // The text under the key as Save would write it.
    std::string SavedText() const;
    // The XML form; Deserialize throws platform::FormatError for text it
    // cannot read or that holds more than kMaxItems items.
    std::string Serialize() const;
    static BuildingCollectionStorage Deserialize(std::string_view xml);

    // Base64 of the zlib stream of the UTF-8 text; the text itself when a step fails.
    static std::string Compress(std::string_view text);
    // The reverse; data itself when it is not Base64 of a zlib stream. Throws
    // platform::FormatError when the stream inflates past kMaxTextBytes.
    static std::string Decompress(std::string_view data);
};

} // namespace game
