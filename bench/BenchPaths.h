#pragma once
// The built programs the benchmarks start, named in one small source
// (BenchPaths.cpp) so that no other benchmark source holds a build folder's
// path and every one of them hits the compiler cache in any clone.
#include "tests/SourcePaths.h"

namespace hfbench {

const char* AppPath();          // the game
const char* StartupPeerPath();  // the start-up peer

}  // namespace hfbench

#define HF_APP_PATH (::hfbench::AppPath())
#define HF_STARTUP_PEER_PATH (::hfbench::StartupPeerPath())
