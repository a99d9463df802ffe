#pragma once
// The developer's base panel on the home location's developer canvas (so it
// exists only in a developer's run): buttons that hand the tester resources
// and furniture, clear the base, mark the wall branches and rooms the room
// detection finds, build, hide and switch the roof, raise the level, simulate
// a day away, time the raid-target computation, send the stored layout to a
// developer endpoint, replace the base by a built-in layout, and try a small
// file in the data folder. It acts only while enabled: its buttons are bound
// when it is enabled and let go when it is disabled.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/building/BuildingRooms.h"
#include "game/building/debug/DebugResourceEntry.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game {

class DebugLayoutUpload;
class DebugTestFile;

class DebugWndController : public platform::Behaviour {
    HF_TYPE_BODY(DebugWndController)
public:
    static constexpr const char* kBranchPrefix = "Branch:";
    static constexpr const char* kEmptyLayout = "The built-in layout is empty: nothing loaded";

    // Buttons.
    platform::WeakRef<platform::Button> clearBaseButton;
    platform::WeakRef<platform::Button> wallBranchesButton;
    platform::WeakRef<platform::Button> roomsButton;
    platform::WeakRef<platform::Button> buildRoofButton;
    platform::WeakRef<platform::Button> hideRoofButton;
    platform::WeakRef<platform::Button> roofSwitchButton;
    platform::WeakRef<platform::Text> roofSwitchLabel;
    platform::WeakRef<platform::Button> levelUpButton;
    platform::WeakRef<platform::Button> readTestFileButton;
    platform::WeakRef<platform::Button> writeTestFileButton;
    platform::WeakRef<platform::Button> simulateAbsenceButton;
    platform::WeakRef<platform::Button> timeRaidTargetsButton;
    platform::WeakRef<platform::Button> sendLayoutButton;
    platform::WeakRef<platform::Button> loadLayoutButton;
    platform::WeakRef<platform::Text> statusLabel;
    // The generated buttons: their containers and templates (a button with a label).
    platform::WeakRef<platform::GameObject> resourceContainer;
    platform::WeakRef<platform::GameObject> resourceTemplate;
    platform::WeakRef<platform::GameObject> furnitureContainer;
    platform::WeakRef<platform::GameObject> furnitureTemplate;
    platform::WeakRef<platform::GameObject> branchContainer;
    platform::WeakRef<platform::GameObject> branchTemplate;
    // What the resource buttons give, in order; a name the items do not know gets no button.
    std::vector<DebugResourceEntry> resources;
    // The built-in layout (the saved base's XML or its compressed form).
    std::string builtInLayout;
    // Where "send layout" posts to (https); empty: nothing is sent.
    std::string layoutEndpoint;
    // The vehicle the camera looks at.
    std::string vehicleBlueprintName = "Motorbike Completed";

    DebugWndController();
    ~DebugWndController() override;

    // The buttons' actions.
    void ClearBase();
    void ListWallBranches();
    void ListRooms();
    void BuildRoof();
    void HideRoof();
    void SwitchRoof();
    void LevelUp();
    void ReadTestFile();
    void WriteTestFile();
    void SimulateAbsence();
    void TimeRaidTargets();
    void SendLayout();
    void LoadBuiltInLayout();
    // The camera glides to every placed vehicle of `vehicleBlueprintName`.
    void LookAtVehicle();

    void ShowSuccess(const std::string& text);
    void ShowError(const std::string& text);
    const std::string& Status() const;
    // The values of the last read of the test file, joined by ", ".
    const std::string& TestFileText() const { return testFileText_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Bind(bool on);
    void BuildResourceButtons();
    void BuildFurnitureButtons();
    void ShowBranches(const RoomMap& branches);
    void MarkBranch(const WallList& walls);
    void ShowStatus(const std::string& text);
    void ShowRoofLabel(const char* prefix);
    platform::GameObject* AddButton(platform::GameObject& templ, platform::GameObject& container, const std::string& label);

    std::unique_ptr<DebugLayoutUpload> upload_;
    std::unique_ptr<DebugTestFile> testFile_;
    bool writeAfterRead_ = false;
    std::string testFileText_;
};
HF_TYPE(DebugWndController, "Survival.Building.DebugWndController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DebugWndController, clearBaseButton, wallBranchesButton, roomsButton, buildRoofButton, hideRoofButton,
          roofSwitchButton, roofSwitchLabel, levelUpButton, readTestFileButton, writeTestFileButton,
          simulateAbsenceButton, timeRaidTargetsButton, sendLayoutButton, loadLayoutButton, statusLabel,
          resourceContainer, resourceTemplate, furnitureContainer, furnitureTemplate, branchContainer, branchTemplate,
          resources, builtInLayout, layoutEndpoint, vehicleBlueprintName)

} // namespace game
