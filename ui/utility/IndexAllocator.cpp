/*
 * With 0, 1 and 2 handed out, releasing 0 and then 1 makes the next calls give 1, 0, 3.
 */
#include "ui/utility/IndexAllocator.h"

namespace game::utility {

int IndexAllocator::Acquire() {
    if (!freeIndices_.empty()) {
        const int index = freeIndices_.back();
        freeIndices_.pop_back();
        return index;
    }
    return nextIndex_++;
}

}  // namespace game::utility
