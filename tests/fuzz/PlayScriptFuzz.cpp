// A play script (--play FILE): one JSON object per line. Text that reads gives
// steps; text that does not is refused with an error naming its line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/input/InputScript.h"
#include "platform/runtime/Errors.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const platform::InputScript script = platform::InputScript::FromJson(fuzz::Text(data, size), "fuzz.play");
        HF_FUZZ_CHECK(script.Source() == "fuzz.play");
    } catch (const platform::FormatError& error) {
        HF_FUZZ_CHECK(std::string_view(error.what()).find("fuzz.play") != std::string_view::npos);
    }
    return 0;
}
