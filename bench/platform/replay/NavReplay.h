#pragma once
// The navigation backend's recorded Detour calls made again on bare Detour
// meshes, queries and crowds, with nothing of the engine: the peer a frame's
// navigation is measured against.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/nav/detail/NavRecording.h"

namespace benchreplay {

// What one call of the replay gave, as the recording keeps it.
struct NavFound {
    platform::nav_recording::Op op{};
    std::uint64_t ref = 0;
    int count = 0;
    std::vector<float> values;
};

class NavReplay {
public:
    explicit NavReplay(const platform::nav_recording::Recording& recording);
    ~NavReplay();
    NavReplay(const NavReplay&) = delete;
    NavReplay& operator=(const NavReplay&) = delete;

    // Makes calls [from, to) of the recording; what each call gave goes to `found` when it is given.
    void Play(std::size_t from, std::size_t to, std::vector<NavFound>* found = nullptr);

private:
    struct State;
    const platform::nav_recording::Recording& recording_;
    std::unique_ptr<State> state_;
};

}  // namespace benchreplay
