#pragma once
// One of the two neighbours on the world map: a made-up name of two or three
// syllables and one of its house models, both drawn once and kept in the
// preferences (the name under nameKey, the model under "NeirbIntHouse" +
// nameKey), then restored on every start. The name shows on the label; the
// ready marker shows once readySeconds have passed since the neighbour's
// house last changed. Houses stay hidden until "NeirbAll" is 1, which
// nothing in the game sets yet: until then only the stored name (or
// "Default1") shows.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Text;
}

namespace game {

class NeirbornModelAndName : public platform::Behaviour {
    HF_TYPE_BODY(NeirbornModelAndName)
public:
    static constexpr const char* kDefaultName = "Default1";
    static constexpr const char* kAllKey = "NeirbAll";
    static constexpr const char* kHouseKeyPrefix = "NeirbIntHouse";
    static constexpr float kNameRefreshDelay = 3.0f;

    // Scene settings.
    std::vector<platform::WeakRef<platform::GameObject>> houseModels;
    std::string nameKey;
    platform::WeakRef<platform::Text> nameLabel;
    platform::WeakRef<platform::GameObject> readyMarker;
    std::int32_t readySeconds = 0;

    NeirbornModelAndName();
    ~NeirbornModelAndName() override;

    static NeirbornModelAndName* Instance();
    static const std::vector<std::string>& Syllables();
    static std::string HouseKey(const std::string& nameKey) { return kHouseKeyPrefix + nameKey; }
    static std::string LastOpenTimeKey(const std::string& name) { return "Neighbor" + name + "LastOpenTime"; }

    std::string GenerateName();
    void RefreshName();
    void SetupHouse();
    void CreateNeighbour();
    void HideAllHouses();

    const std::string& GeneratedName() const { return generatedName_; }
    const std::string& CurrentName() const { return currentName_; }
    std::int32_t HouseModelIndex() const { return houseModelIndex_; }

protected:
    void Start() override;

private:
    void ShowModel(std::int32_t index);
    void ShowName();

    std::string generatedName_;
    std::string currentName_;
    std::int32_t houseModelIndex_ = 0;
};
HF_TYPE(NeirbornModelAndName, "Survival.Neighbor.NeirbornModelAndName", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(NeirbornModelAndName, houseModels, nameKey, nameLabel, readyMarker, readySeconds)

}  // namespace game
