/*
 * Hooks Play to the button found on its own object and unhooks it on destruction.
 */
#include "screens/hud/widgets/ClickSound.h"

#include "platform/engine/GameObject.h"
#include "ui/audio/AudioManager.h"

namespace game::hud {

void ClickSound::Awake() {
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        button->onClick.AddListener({this, &ClickSound::Play});
        // Stays empty when the object has no button, which makes OnDestroy a no-op.
        button_ = button;
    }
}

void ClickSound::OnDestroy() {
    if (platform::Button* button = button_.Get()) button->onClick.RemoveListener({this, &ClickSound::Play});
}

// Plays a fresh copy of clip per click.
void ClickSound::Play() { audio::AudioManager::PlayClip(std::make_shared<audio::AudioClipInfo>(clip)); }

}  // namespace game::hud
