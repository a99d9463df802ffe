/*
 * Loads the bake settings from JSON, falling back to the defaults; a file that does not open does
 * so without a log line.
 */
#include "platform/nav/NavigationSettings.h"

#include <fstream>
#include <sstream>

#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

namespace platform {

HF_RECORD(NavigationSettings, agentRadius, agentHeight, agentClimb, agentSlope, cellSize, cellHeight, tileSize,
          maxObstacles)

NavigationSettings NavigationSettings::Load(const std::filesystem::path& file) {
    NavigationSettings settings;
    std::ifstream in(file, std::ios::binary);
    if (!in) return settings;
    std::stringstream text;
    text << in.rdbuf();
    try {
        // Read into a second record, so that a failure halfway leaves no mixed values in settings.
        NavigationSettings read;
        Json::ReadInto(text.str(), read);
        // Written as !(x > 0) so that NaN is refused too.
        if (!(read.cellSize > 0) || !(read.cellHeight > 0) || read.tileSize <= 0)
            throw FormatError("cellSize, cellHeight and tileSize must be positive");
        settings = read;
    } catch (const std::exception& error) {
        Log::Error("[Nav] Could not read '" + file.string() + "': " + error.what());
    }
    return settings;
}

}  // namespace platform
