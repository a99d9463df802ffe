#pragma once
// Input actions as a JSON asset: named maps of actions and their bindings, the
// form content/settings/<name>.inputactions.json stores ("Gameplay"):
//
//   {"name": "Gameplay",
//    "maps": [{"name": "PlayerInput", "id": "<guid>",
//              "actions": [{"name": "MoveDirection", "type": "Value"|"Button"|"PassThrough",
//                           "id": "<guid>", "expectedControlType": "Stick", "initialStateCheck": true}],
//              "bindings": [{"name": "WASD", "path": "2DVector", "isComposite": true, "action": "MoveDirection"},
//                           {"name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true, "action": "MoveDirection"},
//                           {"path": "<Gamepad>/leftStick", "action": "MoveDirection",
//                            "deadZone": {"min": 0.125, "max": 0.925}}]}]}
//
// A composite's parts follow it. Unknown fields (ids, groups, interactions,
// processors left empty) are accepted and ignored; a binding that names no
// action of its map, an unknown type or an unknown keyboard key is an error.
// The asset owns its maps, a map its actions; hold WeakRefs where the asset
// may go first.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputAction.h"

namespace platform {

class InputActionMap : public Object {
    HF_TYPE_BODY(InputActionMap)
public:
    InputActionMap(std::string name, std::string id = "");
    ~InputActionMap() override;

    const std::string& Name() const { return name_; }
    const std::string& Id() const { return id_; }
    InputAction& AddAction(std::string name, InputActionType type, std::string id = "");
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }
    // By name or id; nullptr when absent.
    InputAction* FindAction(std::string_view nameOrId) const;

    void Enable();
    void Disable();
    // True when any action is enabled.
    bool Enabled() const;

private:
    std::string name_;
    std::string id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

HF_TYPE(InputActionMap, "Platform.Input.InputActionMap", HF_BASES(Object), .module = "Platform", .creatable = false)

class InputActionAsset : public Object {
    HF_TYPE_BODY(InputActionAsset)
public:
    InputActionAsset() = default;
    ~InputActionAsset() override;

    // Throws FormatError naming the map, action or binding that is wrong.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text);
    // content/settings/<name>.inputactions.json of the running engine, loaded
    // once per engine and owned by it.
    static InputActionAsset& LoadFromSettings(std::string_view name);

    const std::string& Name() const { return name_; }
    InputActionMap& AddMap(std::string name, std::string id = "");
    const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return maps_; }
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfMissing = false) const;
    // "Map/Action", or an action name or id searched in every map. Throws
    // ArgumentError naming it when asked to and it is missing.
    InputAction* FindAction(std::string_view path, bool throwIfMissing = false) const;

    void Enable();
    void Disable();

private:
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

HF_TYPE(InputActionAsset, "Platform.Input.InputActionAsset", HF_BASES(Object), .module = "Platform", .creatable = false)

}  // namespace platform
