#pragma once
// Hands each back press (the back action's "performed") to its listeners newest
// first until one handles it. Listeners add themselves while their screen is
// enabled. A listener that is an engine object is held weakly: one destroyed
// without removing itself reads as an empty entry and is pruned.

#include <vector>

#include "framework/controllers/ModellessController.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputActionReference.h"
#include "platform/runtime/WeakRef.h"
#include "ui/windows/IBackPressListener.h"

namespace game::windows {

class BackPressRegistry : public framework::ModellessSceneController {
    HF_TYPE_BODY(BackPressRegistry)
public:
    // Set when the framework injects the registry.
    static BackPressRegistry* Instance();

    // A null listener is ignored; duplicates are kept.
    void AddListener(IBackPressListener* listener);
    // Removes the first occurrence.
    void RemoveListener(IBackPressListener* listener);

    // One back press: with no listeners the component switches itself off;
    // otherwise newest first, pruning empty entries, until one returns true.
    void OnBackPress();

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

    platform::InputActionReference backAction;

private:
    struct Entry {
        IBackPressListener* listener = nullptr;
        platform::WeakRef<platform::Object> object;  // set when the listener is an engine object
        bool isObject = false;
        IBackPressListener* Live() const;
    };
    void OnPerformed(platform::CallbackContext& context);

    std::vector<Entry> listeners_;
    platform::InputAction* subscribed_ = nullptr;
};
HF_TYPE(BackPressRegistry, "Scripts.UI.BackPressRegistry", HF_BASES(framework::ModellessSceneController),
        .module = "Game")
HF_RECORD(BackPressRegistry, backAction)

}  // namespace game::windows
