#pragma once
// Every analytics back-end class, one new object of each, in a fixed order:
// the order of the composite the analytics service builds from those that take
// part. There is no type scan to find them, so a new back end joins here.

#include <memory>
#include <vector>

namespace services {

class AnalyticsBehaviourBase;

std::vector<std::unique_ptr<AnalyticsBehaviourBase>> CreateAnalyticsBehaviours();

}  // namespace services
