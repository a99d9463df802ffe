// A workbench's stored texts: its record (JSON) and its collections
// ("ID=..&index=..&amount=..;.."), restored over a small catalogue. A record
// that reads writes back to the same text; a restored collection writes a text
// that restores whole into the same collection.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/crafting/ContainerStorage.h"
#include "game/crafting/WorkbenchSaveData.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/runtime/Errors.h"
#include "tests/fuzz/FuzzItemCatalogue.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

fuzz::Catalogue* catalogue = nullptr;

std::unique_ptr<game::ItemCollectionBase> EmptyCollection() {
    auto collection = std::make_unique<game::ItemCollectionBase>();
    collection->collectionName = "Workbench ItemsCollection";
    collection->InitialCollectionSize(6);
    collection->Awake();
    return collection;
}

void RecordRoundTrip(const std::string& text) {
    std::string written;
    try {
        written = game::WorkbenchSaveData::FromJson(text).ToJson();
    } catch (const platform::FormatError&) {
        return;  // refused with an error: what a damaged save may get
    }
    HF_FUZZ_CHECK(game::WorkbenchSaveData::FromJson(written).ToJson() == written);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    catalogue = new fuzz::Catalogue();  // lives for the whole run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Text(data, size));
    RecordRoundTrip(text);

    auto first = EmptyCollection();
    (void)game::ContainerStorage::Read(text, *first);
    const std::string written = game::ContainerStorage::Write(*first);
    auto second = EmptyCollection();
    HF_FUZZ_CHECK(game::ContainerStorage::Read(written, *second));
    HF_FUZZ_CHECK(game::ContainerStorage::Write(*second) == written);
    return 0;
}
