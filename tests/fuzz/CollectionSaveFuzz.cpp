// The saved text of an item collection. What parses writes back to the same
// model, and restores into a live collection over a small catalogue (ids it
// does not know leave their slot empty).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/items/collections/CollectionSerialization.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "tests/fuzz/FuzzItemCatalogue.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

fuzz::Catalogue* catalogue = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    catalogue = new fuzz::Catalogue();  // lives for the whole run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto model = game::ParseCollectionModel(std::string(fuzz::Text(data, size)));
    if (!model) return 0;
    const std::string written = game::ToJson(*model);
    const auto again = game::ParseCollectionModel(written);
    HF_FUZZ_CHECK(again.has_value());
    HF_FUZZ_CHECK(game::ToJson(*again) == written);

    // A collection no larger than a real one; the rest of a long save is not restored.
    auto collection = std::make_unique<game::ItemCollectionBase>();
    collection->collectionName = "Bag";
    collection->InitialCollectionSize(static_cast<std::uint32_t>(std::min<std::size_t>(model->items.size(), 64)));
    collection->Awake();
    game::RestoreInto(*model, *collection);
    (void)game::ToJson(game::SerializeCollectionModel(*collection));
    return 0;
}
