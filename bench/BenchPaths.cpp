/*
 * Returns program paths that the build supplies as macros.
 */
#include "bench/BenchPaths.h"

namespace hfbench {

const char* AppPath() { return HF_BUILT_APP; }
const char* StartupPeerPath() { return HF_BUILT_STARTUP_PEER; }

}  // namespace hfbench
