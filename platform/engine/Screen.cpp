/*
 * Holds the screen settings of the running engine and hands them out through static calls. The
 * values live in one ScreenState, which every accessor except dpi fetches from the engine's
 * services, so a setter's value is seen by the next getter. Setters only store: none checks its
 * argument or changes another setting.
 */
#include "platform/engine/Screen.h"

#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/detail/EngineServices.h"

namespace platform {

namespace detail {
// The screen facts of one engine.
struct ScreenState {
    // Only the size comes from the engine's options; everything else starts from the defaults
    // below.
    explicit ScreenState(Engine& engine)
        : width(engine.Options().screenWidth), height(engine.Options().screenHeight) {}
    int width;
    int height;
    bool fullScreen = true;
    // Empty means not set, which safeArea answers with the whole screen.
    std::optional<Rect> safeArea;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool portrait = true, portraitUpsideDown = true, landscapeLeft = true, landscapeRight = true;
    DeviceOrientation device = DeviceOrientation::Unknown;
    int sleepTimeout = SleepTimeout::SystemSetting;
};
}  // namespace detail

namespace {
detail::ScreenState& State() {
    return detail::Service<detail::ScreenState>();
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
void Screen::SetResolution(int width, int height, bool fullScreen) {
    auto& s = State();
    s.width = width;
    s.height = height;
    s.fullScreen = fullScreen;
}
bool Screen::fullScreen() {
    return State().fullScreen;
}
float Screen::dpi() {
    // A fixed value, independent of the resolution.
    return 96.0f;
}
Rect Screen::safeArea() {
    auto& s = State();
    // The fallback is worked out on each call, so it follows SetResolution: at 1920 x 1080 it is
    // (0, 0, 1920, 1080).
    return s.safeArea.value_or(Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height)));
}
void Screen::SetSafeArea(Rect area) {
    // From here on the area is fixed; a later SetResolution does not rescale or clear it.
    State().safeArea = area;
}
ScreenOrientation Screen::orientation() {
    return State().orientation;
}
void Screen::SetOrientation(ScreenOrientation value) {
    // Width and height are not swapped; a caller that wants a portrait size sets it with
    // SetResolution.
    State().orientation = value;
}
bool Screen::autorotateToPortrait() {
    return State().portrait;
}
bool Screen::autorotateToPortraitUpsideDown() {
    return State().portraitUpsideDown;
}
bool Screen::autorotateToLandscapeLeft() {
    return State().landscapeLeft;
}
bool Screen::autorotateToLandscapeRight() {
    return State().landscapeRight;
}
void Screen::SetAutorotateToPortrait(bool value) {
    State().portrait = value;
}
void Screen::SetAutorotateToPortraitUpsideDown(bool value) {
    State().portraitUpsideDown = value;
}
void Screen::SetAutorotateToLandscapeLeft(bool value) {
    State().landscapeLeft = value;
}
void Screen::SetAutorotateToLandscapeRight(bool value) {
    State().landscapeRight = value;
}
DeviceOrientation Screen::deviceOrientation() {
    return State().device;
}
void Screen::SetDeviceOrientation(DeviceOrientation value) {
    State().device = value;
}
int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
    State().sleepTimeout = value;
}

}  // namespace platform
