#pragma once
// The screen of the running engine: its size in pixels (from EngineOptions,
// 1920x1080 headless; SetResolution changes it), the safe area (the whole screen
// unless set, as on a desktop), the orientation setting with the orientations
// automatic rotation may pick, the device orientation and the sleep timeout.
// Tests set any of these; the facade keeps no state of its own.

#include "platform/engine/math/Rect.h"

namespace platform {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

struct Screen {
    static int width();
    static int height();
    static void SetResolution(int width, int height, bool fullScreen = true);
    static bool fullScreen();
    static float dpi();

    // Pixels from the bottom left.
    static Rect safeArea();
    static void SetSafeArea(Rect area);

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation value);
    static bool autorotateToPortrait();
    static bool autorotateToPortraitUpsideDown();
    static bool autorotateToLandscapeLeft();
    static bool autorotateToLandscapeRight();
    static void SetAutorotateToPortrait(bool value);
    static void SetAutorotateToPortraitUpsideDown(bool value);
    static void SetAutorotateToLandscapeLeft(bool value);
    static void SetAutorotateToLandscapeRight(bool value);
    // What the device reports; Unknown on a desktop unless a test sets it.
    static DeviceOrientation deviceOrientation();
    static void SetDeviceOrientation(DeviceOrientation value);

    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

}  // namespace platform
