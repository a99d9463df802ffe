#pragma once
// The window's frame-time report (internal to the render module): each shown
// frame's time split into simulation (events and the engine's step, less the
// drawing), drawing and present, and the time from one frame's start to the
// next (pacing included); medians, so that a stall does not move them.

#include <string>
#include <vector>

namespace platform::detail {

struct FrameSample {
    double simulationMs = 0;
    double drawingMs = 0;
    double presentMs = 0;
    double intervalMs = 0;  // 0 for the last frame, which has no next
};

class FrameTimes {
public:
    void Add(const FrameSample& sample) { samples_.push_back(sample); }
    // The last frame's time to the next frame's start.
    void SetLastInterval(double ms) {
        if (!samples_.empty()) samples_.back().intervalMs = ms;
    }
    // "Frame times over N frames (median ms; path): simulation S, drawing D,
    // present P, work W (F fps of work); frame to frame I (R fps)"; a note
    // that there were none when no frame was shown.
    std::string Report(const std::string& path) const;

private:
    std::vector<FrameSample> samples_;
};

}  // namespace platform::detail
