/*
 * Hands out both folder paths from macros the build must define.
 */
#include "tests/SourcePaths.h"

namespace hftest {

const char* ContentDir() { return HF_SOURCE_CONTENT_FOLDER; }
const char* TestDataDir() { return HF_SOURCE_TEST_DATA_FOLDER; }

}  // namespace hftest
