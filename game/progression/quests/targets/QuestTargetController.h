#pragma once
// The location's quest targets: per key, the marked objects that are active,
// each once, in the order they were marked. The pointer asks it for the
// nearest target of the running quest's key.
//
// It is the scene's single instance once injected. A marker enabled before
// that waits in a queue and joins when the controller is injected, so the
// scene's order of objects does not matter. Entries are weak: a marked object
// that is destroyed without being unmarked reads as absent.

#include <map>
#include <string>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "framework/models/EmptyModel.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class QuestTarget;

class QuestTargetController : public framework::SceneController<framework::EmptyModel> {
    HF_TYPE_BODY(QuestTargetController)
public:
    ~QuestTargetController() override;

    static QuestTargetController* Instance() { return instance_.Get(); }

    // Marks the transform under the key; a second mark of it changes nothing.
    void Add(const std::string& key, platform::Transform& transform);
    // Unmarks it; an unknown key or transform changes nothing.
    void Remove(const std::string& key, const platform::Transform& transform);
    // The marked transform of the key nearest in a straight line to the
    // position (the first of equals); none for an unknown key or an empty set.
    platform::Transform* FindNearest(const std::string& key, platform::Vector3 position) const;
    // The live transforms marked under the key, in marking order.
    std::vector<platform::Transform*> Targets(const std::string& key) const;

    // Becomes the instance and takes the markers that were enabled before.
    void Inject() override;

    // A marker enabled while there is no instance: it joins at the next injection.
    static void Queue(QuestTarget& target);
    static void Unqueue(const QuestTarget& target);

protected:
    void OnDestroy() override;

private:
    static platform::WeakRef<QuestTargetController> instance_;
    static std::vector<platform::WeakRef<QuestTarget>>& Pending();
    std::map<std::string, std::vector<platform::WeakRef<platform::Transform>>> table_;
};
HF_TYPE(QuestTargetController, "Survival.Quests.QuestTargetController",
        HF_BASES(framework::SceneController<framework::EmptyModel>), .module = "Game")

}  // namespace game
