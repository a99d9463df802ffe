#pragma once
// The small sections the game manager creates beside the vitals and the
// location: the installed version text, the seasonal event switch, the badge
// helper. (The base layout's section is the BuildingItemsModel of game/building.)
#include <string>

#include "game/core/manager/ISaveSection.h"
#include "platform/runtime/DateTime.h"

namespace game {

// The version text kept directly in the platform store under "VersionApp"
// (outside PrefsStore; the preferences snapshot reads and rewrites it).
class GameManagerApplicationController final : public SaveSection {
public:
    static constexpr const char* kVersionKey = "VersionApp";
    using SaveSection::SaveSection;
    std::string VersionApp() const;
    void SetVersionApp(const std::string& version);
};

class GameManagerEventController final : public SaveSection {
public:
    using SaveSection::SaveSection;
    // December or January of the time service's current UTC date.
    bool IsNewYears() const;
    static bool IsNewYearsOn(platform::DateTime date);
};

// A number badge: a counter text on a parent image.
class IBadgeCounter {
public:
    virtual ~IBadgeCounter() = default;
    virtual void SetText(const std::string& text) = 0;
    // r, g, b, a in [0, 1].
    virtual void SetParentColour(float r, float g, float b, float a) = 0;
};

class GameManagerUI final : public ISaveSection {
public:
    // Below 1 hides the badge (transparent parent, empty text); otherwise an
    // opaque white parent shows the number. No counter: nothing happens.
    static void SetBadgeCount(int number, IBadgeCounter* counter);
    void Init() override {}
    void Load() override {}
};

} // namespace game
