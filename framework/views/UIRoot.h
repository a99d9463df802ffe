#pragma once
// Names the top container of a UI tree. When it wakes, the core's UI manager
// registers and binds the tree; before its first frame the tree is initialised.
// Every root loaded with a scene is therefore bound before any is initialised.
// It is an asset collection of containers that never registers as one.
//
// A root without a container, or one that wakes before the framework core, is
// a configuration error: it logs an error naming its object and neither binds
// nor initialises anything. A tree whose binding stopped on an error is not
// initialised either.

#include "framework/resources/SceneAssetCollection.h"
#include "framework/views/UIContainer.h"

namespace framework {

class UIRoot : public SceneAssetCollection<UIContainer> {
    HF_TYPE_BODY(UIRoot)
public:
    void Start() override;

    // Must be set; the core must exist before the root wakes.
    platform::WeakRef<UIContainer> container;

protected:
    void OnCreated() override;

private:
    // The container whose tree was bound when the root woke.
    platform::WeakRef<UIContainer> bound_;
};
HF_TYPE(UIRoot, "Architecture.Core.View.UIRoot", HF_BASES(platform::Behaviour), .module = "Framework")
HF_RECORD(UIRoot, container)

} // namespace framework
