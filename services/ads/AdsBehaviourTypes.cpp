#include "services/ads/AdsBehaviourTypes.h"

#include "platform/engine/Application.h"
#include "services/ads/IAdvertisementBehaviour.h"
#include "services/ads/mediation/MediationAdsBehaviour.h"
#include "services/ads/mediation/MediationAdsBehaviourConfig.h"

namespace services {

AdsBehaviourTypes AdsBehaviourTypes::Builtin() {
    AdsBehaviourTypes types;
    types.Candidates.push_back(AdsBehaviourType{
        std::string(MediationAdsBehaviour::kTypeName), std::string(MediationAdsBehaviour::kAdPlatform), [] {
            // As an entry that names the behaviour with no fields of its own reads.
            MediationAdsBehaviourConfig defaults;
            defaults.SettingsPlatform = platform::RuntimePlatform::Android;
            return defaults.CreateBehaviour();
        }});
    return types;
}

} // namespace services
