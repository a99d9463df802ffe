/*
 * Streams a ray as the text its ToString builds.
 */
#include "platform/engine/math/Ray.h"

#include <ostream>

namespace platform {

std::ostream& operator<<(std::ostream& out, const Ray& ray) { return out << ray.ToString(); }

} // namespace platform
