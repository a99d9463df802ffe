/*
 * Keeps one fixed list of nicknames for the whole program and hands out references into it, so
 * drawing a name copies no string.
 */
#include "game/actors/base/NpcNameTable.h"

#include "platform/runtime/Random.h"

namespace game {

const std::vector<std::string>& NpcNameTable::Names() {
    // Built on the first call and never changed afterwards, which keeps the references given out
    // valid until the program ends.
    static const std::vector<std::string> names = {
        "Aspect", "Tweek", "Gut", "Blister", "Saint Lazybones", "Pursuit", "ScaryPumpkin", "Breaker", "Wardon",
        "Grizzly", "Iron-Cut", "Dexter", "AgentLost", "HoltHamlet", "RustySilver", "Pelfox", "Peregrint",
        "Kittywake", "Ouster", "DriveTime", "NemeanLion", "Palpebral", "Hypophrenia", "Bullet", "Knuckles",
        "Silver Stone", "Roller Turtle", "RoarSweetie", "RedFeet", "Reed Lady", "Sythe", "Kneecap", "Acid Gosling",
        "Rubble", "Alex", "Snake", "Hazzard", "Automatic Slicer", "Boar", "Devil Chick", "Jawbone", "Cool Iris",
        "Tusk", "Albatross", "Titanium", "Delivery Boy", "Dug Funnel", "Harry Plotter", "Manchu Man",
        "Mighty Mafia", "Anonymous SceneNames", "Homely Sharpshooters",
        // Hollowfield's own.
        "Ashwalker", "Rust Owl", "Mudlark", "Lantern Jack", "Cinder Moth", "Hollow Pike"};
    return names;
}

const std::string& NpcNameTable::GetName() {
    const auto& names = Names();
    // The size itself is passed as the upper bound, so this relies on the integer Range leaving
    // that bound out.
    return names[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(names.size())))];
}

} // namespace game
