#pragma once
// Whether the tests run long (scripts/test --long sets HF_LONG_TESTS; CI does
// not): the property and hostile-input tests then use their large sizes, which
// explore further but reach no code path their everyday sizes miss.

#include <cstdlib>
#include <string_view>

namespace hftest {

inline bool LongRun() {
    const char* value = std::getenv("HF_LONG_TESTS");
    return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

}  // namespace hftest
