#pragma once
// The physics simulation's recorded Bullet calls made again on a bare Bullet
// world, with nothing of the engine: the peer a frame's physics is measured
// against.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/physics/detail/PhysicsRecording.h"

namespace benchreplay {

// What one query of the replay found, as the recording keeps it.
struct PhysicsFound {
    int hit = -1;
    float fraction = 0;
    std::vector<int> found;
};

class PhysicsReplay {
public:
    explicit PhysicsReplay(const platform::physics_recording::Recording& recording, float gravityY = -9.81f);
    ~PhysicsReplay();
    PhysicsReplay(const PhysicsReplay&) = delete;
    PhysicsReplay& operator=(const PhysicsReplay&) = delete;

    // Makes calls [from, to) of the recording; each query's findings go to `found` when it is given.
    void Play(std::size_t from, std::size_t to, std::vector<PhysicsFound>* found = nullptr);

private:
    struct World;
    const platform::physics_recording::Recording& recording_;
    std::unique_ptr<World> world_;
};

}  // namespace benchreplay
