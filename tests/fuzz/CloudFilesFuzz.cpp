// A cloud save: the first line is the save's name, which names the snapshot
// (key, app version, data version); the rest is the stored payload (Base64 of
// a zlib stream of JSON, or the JSON itself). A payload that reads writes back
// and reads again to the same parts.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "framework/state/SavedDataType.h"
#include "platform/runtime/Errors.h"
#include "services/cloud/CloudController.h"
#include "services/cloud/CompressedJsonCloudSerializer.h"
#include "services/cloud/GameSnapshot.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::shared_ptr<services::CloudSnapshot> Read(std::span<const std::byte> bytes) {
    const services::CompressedJsonCloudSerializer serializer;
    try {
        return std::static_pointer_cast<services::CloudSnapshot>(
            serializer.Deserialize(bytes, framework::DataTypeOf<services::CloudSnapshot>()));
    } catch (const platform::FormatError&) {
        return nullptr;  // refused with an error: what a damaged cloud file may get
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const std::size_t newline = text.find('\n');
    services::CloudSave save;
    save.Name = std::string(text.substr(0, newline));
    services::GameSnapshot snapshot;
    if (services::CloudController::TryParseSnapshot(save, snapshot)) {
        HF_FUZZ_CHECK(snapshot.Save.Name == save.Name);
        HF_FUZZ_CHECK(save.Name.find(snapshot.Key) != std::string::npos);
    }
    if (newline == std::string_view::npos) return 0;

    const auto payload = Read(fuzz::Bytes(data + newline + 1, size - newline - 1));
    if (!payload) return 0;
    const services::CompressedJsonCloudSerializer serializer;
    const std::vector<std::byte> written = serializer.Serialize(payload.get(), framework::DataTypeOf<services::CloudSnapshot>());
    const auto again = Read(written);
    HF_FUZZ_CHECK(again != nullptr);
    HF_FUZZ_CHECK(again->SubSnapshots == payload->SubSnapshots);
    return 0;
}
