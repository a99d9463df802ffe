#pragma once
// Replaces the home base by a layout text (the stored form of the saved base:
// the XML, or its compressed Base64). The text must parse and every item must
// name a blueprint the game knows; otherwise nothing changes and the reason is
// given. Once it is taken, the base's model holds exactly its items, is saved
// and the base is drawn again, so the new layout is the one the game keeps.

#include <string>

namespace game {

class BuildingAssistant;
class BuildingItemsModel;

struct DebugBaseLayout {
    static constexpr const char* kLoaded = "Data has been loaded";

    // True when the layout replaced the base; false with error set otherwise.
    static bool Load(const std::string& text, BuildingItemsModel& model, BuildingAssistant* assistant,
                     std::string& error);
};

} // namespace game
