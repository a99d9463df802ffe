#include "game/actors/effects/EffectTypes.h"

#include "game/actors/effects/Dismemberment.h"
#include "game/actors/effects/EnemyAudioController.h"
#include "game/actors/effects/SeveredPiece.h"
#include "game/actors/effects/ToolImpactEffect.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

void RegisterActorEffectTypes(platform::TypeRegistry& registry) {
    registry.Register<EnemyAudioController>();
    registry.Register<ToolImpactEffect>();
    registry.Register<ToolAnimatorEffect>();
    registry.Register<Dismemberment>();
    registry.Register<SeveredPiece>();
}

void RegisterActorEffectComponents() {
    platform::ComponentRegistry::Register<EnemyAudioController>();
    platform::ComponentRegistry::Register<ToolImpactEffect>();
    platform::ComponentRegistry::Register<ToolAnimatorEffect>();
    platform::ComponentRegistry::Register<Dismemberment>();
    platform::ComponentRegistry::Register<SeveredPiece>();
    using Tool = ToolImpactEffect;
    platform::ComponentRegistry::RegisterMessage<Tool>("StartEffect", &Tool::StartEffect);
    platform::ComponentRegistry::RegisterMessage<Tool>("StartLowEffect", &Tool::StartLowEffect);
    platform::ComponentRegistry::RegisterMessage<Tool>("StopEffect", &Tool::StopEffect);
    using Small = ToolAnimatorEffect;
    platform::ComponentRegistry::RegisterMessage<Small>("StartEffect", &Small::StartEffect);
    platform::ComponentRegistry::RegisterMessage<Small>("StopEffect", &Small::StopEffect);
}

} // namespace game
