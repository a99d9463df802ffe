#include "platform/render/detail/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace platform::detail {

namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) return *middle;
    const double below = *std::max_element(values.begin(), middle);
    return (below + *middle) / 2;
}

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

std::string FrameTimes::Report(const std::string& path) const {
    if (samples_.empty()) return "Frame times: no frame was shown";
    auto median = [this](const std::function<double(const FrameSample&)>& field, bool skipZero) {
        std::vector<double> values;
        for (const FrameSample& s : samples_)
            if (!skipZero || field(s) > 0) values.push_back(field(s));
        return Median(std::move(values));
    };
    const double simulation = median([](const FrameSample& s) { return s.simulationMs; }, false);
    const double drawing = median([](const FrameSample& s) { return s.drawingMs; }, false);
    const double present = median([](const FrameSample& s) { return s.presentMs; }, false);
    const double work = median([](const FrameSample& s) { return s.simulationMs + s.drawingMs + s.presentMs; }, false);
    const double interval = median([](const FrameSample& s) { return s.intervalMs; }, true);
    auto fps = [](double ms) { return ms > 0 ? Fixed(1000.0 / ms) : std::string("-"); };
    std::string report = "Frame times over " + std::to_string(samples_.size()) + " frames (median ms; " + path +
                         "): simulation " + Fixed(simulation) + ", drawing " + Fixed(drawing) + ", present " +
                         Fixed(present) + ", work " + Fixed(work) + " (" + fps(work) + " fps)";
    if (interval > 0) report += "; frame to frame " + Fixed(interval) + " (" + fps(interval) + " fps)";
    return report;
}

}  // namespace platform::detail
