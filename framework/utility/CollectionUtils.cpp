/*
 * Limits a colour's four channels independently, so a red of 1.5 becomes 1 without rescaling the
 * others.
 */
#include "framework/utility/CollectionUtils.h"

namespace framework::CollectionUtils {

platform::Color ClampColor(platform::Color color) {
    return {std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f), std::clamp(color.b, 0.0f, 1.0f),
            std::clamp(color.a, 0.0f, 1.0f)};
}

}  // namespace framework::CollectionUtils
