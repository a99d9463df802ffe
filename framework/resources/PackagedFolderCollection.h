#pragma once
// Assets of one folder of the packaged resources, loaded by name on demand. Each
// successful Find appends what it loaded to the list (the same asset may stand
// there more than once); the typed GetObject sees only what was loaded so far.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resources/IAssetCollection.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Log.h"

namespace framework {

template <class T>
class PackagedFolderCollection : public IAssetCollectionOf<T> {
public:
    explicit PackagedFolderCollection(std::string folder) : folder_(std::move(folder)) {}

    T* GetObject(std::string_view assetName) override { return Find(assetName); }
    using IAssetCollectionOf<T>::GetObject;
    std::vector<T*> Items() const override { return loaded_; }

    T* Find(std::string_view objectName) {
        if (objectName.empty()) {
            platform::Log::Exception(std::runtime_error("The folder collection has no object template named " +
                                                        std::string(objectName)));
            return nullptr;
        }
        const std::string path = folder_.empty() ? std::string(objectName) : folder_ + "/" + std::string(objectName);
        T* found = platform::Resources::Load<T>(path);
        if (!found)
            platform::Log::Warning("Object template not found: " + std::string(objectName));
        else
            loaded_.push_back(found);
        return found;
    }

    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
    std::vector<T*> loaded_;
};

} // namespace framework
