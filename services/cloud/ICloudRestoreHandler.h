#pragma once
// Game code that read some cloud-saved data types into live state before a
// restore (the preferences tables, the state managers loaded in the start
// scene) implements this on a registered controller. Once a cloud snapshot has
// been written into the stored data, the cloud controller calls every such
// controller, so the live state is the restored one and the next save point
// writes it rather than the old local state.

#include <span>

namespace framework {
class SavedDataType;
}

namespace services {

class ICloudRestoreHandler {
public:
    virtual ~ICloudRestoreHandler() = default;
    // `restored` were just replaced in the stored data. Reloads the live state
    // read from them; false when that could not be done, and then the live
    // state must be as it was (the controller puts the old stored data back).
    virtual bool OnStoredDataRestored(std::span<const framework::SavedDataType* const> restored) = 0;
};

} // namespace services
