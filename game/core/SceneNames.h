/*
 * Gives callers one spelling for each scene name, and four yes-or-no tests that take either a text
 * or a scene. The text form compares with one constant, and the scene form reads the scene's name
 * and does the same. Only references to the scene type appear here, so a forward declaration is
 * enough.
 */
#pragma once
// The game's scene names and the tests on them. Names compare as exact,
// case-sensitive texts.

#include <string_view>

namespace platform {
struct Scene;
}

namespace game {

struct SceneNames {
    static constexpr std::string_view ServiceStartScene = "InitializationServiceScene";
    static constexpr std::string_view StartScene = "InitializationScene";
    static constexpr std::string_view WorldMap = "Locations";
    static constexpr std::string_view LoadingScene = "IntermediateScene";
    static constexpr std::string_view MainMenu = "MainMenu";
    static constexpr std::string_view TownLocation = "Estacada";
    static constexpr std::string_view BunkerTutorial = "bunker_tutorial";
    static constexpr std::string_view FirstLevel = "Level01";
    static constexpr std::string_view HomeLocation = "HomeLocation";
    static constexpr std::string_view MineScene = "Level03";
    static constexpr std::string_view Resources = "Resources";
    static constexpr std::string_view AbandonedLaboratory = "AbandonedLaboratory";
    static constexpr std::string_view Bunker = "bunker_01";
    // This name begins with the whole of Bunker's, so a prefix test for "bunker_01" would also
    // match the floor; compare full names.
    static constexpr std::string_view BunkerFloor1 = "bunker_01_floor1";
    static constexpr std::string_view TentTown = "TentTown";
    static constexpr std::string_view SecondBunker = "CKS";
    static constexpr std::string_view SecondBunkerFloor1 = "CKS_floor1";
    static constexpr std::string_view ForestScene = "Level02";

    static bool IsMainMenu(std::string_view name) { return name == MainMenu; }
    static bool IsHomeLocation(std::string_view name) { return name == HomeLocation; }
    // The constant's text counts, not its identifier: "Locations" answers true and "WorldMap"
    // false.
    static bool IsLocations(std::string_view name) { return name == WorldMap; }
    static bool IsIntermediateScene(std::string_view name) { return name == LoadingScene; }
    static bool IsMainMenu(const platform::Scene& scene);
    static bool IsHomeLocation(const platform::Scene& scene);
    static bool IsLocations(const platform::Scene& scene);
    static bool IsIntermediateScene(const platform::Scene& scene);
};

} // namespace game
