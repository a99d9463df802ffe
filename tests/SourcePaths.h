#pragma once
// The source tree's folders that tests and benchmarks read. They are compiled
// into one small source (SourcePaths.cpp) instead of being handed to every
// source as compile definitions: a definition holding an absolute path made
// each source compile differently in every clone, so a fresh clone's build
// missed the compiler cache for all of them.

namespace hftest {

const char* ContentDir();   // the shipped content/ folder
const char* TestDataDir();  // tests/data/

}  // namespace hftest

#define HF_CONTENT_DIR (::hftest::ContentDir())
#define HF_TEST_DATA_DIR (::hftest::TestDataDir())
