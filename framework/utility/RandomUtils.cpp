/*
 * Seeds the shared random source; negative seeds wrap, -1 becoming 4294967295.
 */
#include "framework/utility/RandomUtils.h"

namespace framework::RandomUtils {

void SetSeed(int seed) {
    platform::Random::InitState(static_cast<std::uint32_t>(seed));
}

}  // namespace framework::RandomUtils
