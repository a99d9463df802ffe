// The typed preference values as a save file may hold them: the input is the
// stored text of one key, read back as every typed value. An input that starts
// with a zero byte stores the Base64 of the rest instead, so that the fuzzer
// works on the decoded layouts directly. Bad data reads as empty; nothing may
// fail otherwise.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "game/core/prefs/PrefsX.h"
#include "platform/codec/Base64.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr const char* kKey = "fuzzed";

void ReadEveryType() {
    using game::PrefsX;
    (void)PrefsX::GetBool(kKey);
    (void)PrefsX::GetLong(kKey);
    (void)PrefsX::GetVector2(kKey);
    (void)PrefsX::GetVector3(kKey);
    (void)PrefsX::GetQuaternion(kKey);
    (void)PrefsX::GetColor(kKey);
    (void)PrefsX::GetBoolArray(kKey);
    (void)PrefsX::GetStringArray(kKey);
    (void)PrefsX::GetIntArray(kKey);
    (void)PrefsX::GetFloatArray(kKey);
    (void)PrefsX::GetVector2Array(kKey);
    (void)PrefsX::GetVector3Array(kKey);
    (void)PrefsX::GetQuaternionArray(kKey);
    (void)PrefsX::GetColorArray(kKey);
    (void)PrefsX::GetIntArray(kKey, 1, 3);
    PrefsX::ShowArrayType(kKey);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding(tables);
    if (size > 0 && data[0] == 0) {
        game::PrefsStore::SetString(kKey, platform::Base64::Encode(fuzz::Bytes(data + 1, size - 1)));
    } else {
        game::PrefsStore::SetString(kKey, fuzz::Text(data, size));
    }
    // The integer entries the 64-bit and boolean forms use, from the first bytes.
    std::int32_t low = 0;
    std::int32_t high = 0;
    std::memcpy(&low, data, std::min<std::size_t>(size, 4));
    if (size > 4) std::memcpy(&high, data + 4, std::min<std::size_t>(size - 4, 4));
    game::PrefsStore::SetInt(kKey, low);
    game::PrefsStore::SetInt(std::string(kKey) + "_lowBits", low);
    game::PrefsStore::SetInt(std::string(kKey) + "_highBits", high);
    ReadEveryType();
    (void)game::PrefsX::RenameString(kKey, "renamed");
    (void)game::PrefsX::RenameInt("renamed", kKey);
    return 0;
}
