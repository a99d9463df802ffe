// The terminal's sounds and its typewriter text.
#include <algorithm>
#include <string>

#include "game/locations/terminal/PCLockController.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Outline.h"
#include "platform/ui/widgets/Text.h"
#include "ui/audio/AudioSettingsBehaviour.h"

namespace game {

namespace {

// The length of the UTF-8 character that starts at byte `at`.
std::size_t CharLength(const std::string& text, std::size_t at) {
    // The cast matters because char may be signed, and bytes from 0x80 up would then compare as
    // negative.
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte tells the length: 0xC3 starts two bytes and 0xE2 three. A stray continuation
    // byte such as 0x82 counts as one, so the typing always moves forward.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A character cut off at the end of the text is shortened to the bytes that are left.
    return std::min(length, text.size() - at);
}

} // namespace

// Runs on every OnEnable, but loads just the clips that are not yet held and stops early once a
// live source is known, so a source is not added or routed twice.
void PCLockController::SetUpSound() {
    if (!startClip_) startClip_ = platform::Resources::Load<platform::AudioClip>("Audio/TerminalStart");
    if (!workClip_) workClip_ = platform::Resources::Load<platform::AudioClip>("Audio/TerminalWork");
    if (!printClip_) printClip_ = platform::Resources::Load<platform::AudioClip>("Audio/CharPrint");
    if (!rightClip_) rightClip_ = platform::Resources::Load<platform::AudioClip>("Audio/RightAnswer");
    if (!wrongClip_) wrongClip_ = platform::Resources::Load<platform::AudioClip>("Audio/WrongAnswer");
    if (sound_.Get()) return;
    // A terminal with a source of its own plays through it, routed as every other effect.
    platform::AudioSource* source = GetComponent<platform::AudioSource>();
    if (!source) {
        source = &GetGameObject().AddComponent<platform::AudioSource>();
        // These settings apply to a source added here; one that came with the object keeps its
        // own.
        source->playOnAwake = false;
        source->volume = 0.4f;
    }
    // A failed routing is logged and the source is used anyway, so the terminal still has its
    // sounds.
    try {
        audio::AudioSettingsBehaviour::Instance().RouteToSoundGroup(source);
    } catch (const std::exception& error) {
        platform::Log::Exception(error, this);
    }
    sound_ = source;
}

void PCLockController::PlayOnce(platform::AudioClip* clip) {
    platform::AudioSource* source = sound_.Get();
    if (source && clip) source->PlayOneShot(*clip);
}

// Plays the start clip once, then loops the work clip. The source is fetched again after each wait
// because it may have been destroyed meanwhile, and the routine then ends.
platform::Routine PCLockController::SoundStart() {
    platform::AudioSource* source = sound_.Get();
    platform::AudioClip* start = startClip_.Get();
    if (!source || !start) co_return;
    source->loop = false;
    source->clip = start;
    source->Play();
    while (sound_.Get() && sound_.Get()->IsPlaying()) co_await platform::WaitFixedUpdate();
    source = sound_.Get();
    platform::AudioClip* work = workClip_.Get();
    if (!source || !work) co_return;
    source->clip = work;
    source->loop = true;
    source->Play();
}

platform::Routine PCLockController::CharPrintSound() {
    // One loop at a time, however many texts type.
    if (printing_) co_return;
    printing_ = true;
    // The typing routines end this loop by clearing printing_. The flag is read again only after
    // the clip's full length, so the last print sound is not cut.
    while (printing_) {
        platform::AudioSource* source = sound_.Get();
        platform::AudioClip* print = printClip_.Get();
        // A clip without length would make the wait below zero and fire the sound without a pause.
        if (!source || !print || print->Length() <= 0) break;
        source->PlayOneShot(*print);
        co_await platform::WaitSeconds(print->Length());
    }
    printing_ = false;
}

// Appends to whatever the label shows, so the caller must empty it first. The full text is passed
// by value because the routine lives on across waits. "Hé" is three bytes but takes two steps, at
// byte 0 and byte 1. If the label disappears, typing stops there.
platform::Routine PCLockController::TypeOne(platform::WeakRef<platform::Text> keyWord, std::string full, float speed) {
    for (std::size_t at = 0; at < full.size();) {
        platform::Text* text = keyWord.Get();
        if (!text) co_return;
        const std::size_t length = CharLength(full, at);
        text->SetText(text->GetText() + full.substr(at, length));
        at += length;
        co_await platform::WaitSeconds(speed);
    }
}

platform::Routine PCLockController::CharWordShow(platform::WeakRef<platform::Text> keyWord, float speed) {
    platform::Text* text = keyWord.Get();
    if (!text) co_return;
    // The label is the source of its own text: it is copied, emptied and typed back. Stopping the
    // routine midway therefore leaves the label cut short.
    std::string full = text->GetText();
    text->SetText("");
    co_await platform::WaitSeconds(0.5f);
    isTyping_ = true;
    StartRoutine(CharPrintSound());
    co_await TypeOne(keyWord, std::move(full), speed);
    printing_ = false;
    isTyping_ = false;
}

platform::Routine PCLockController::CharWordShow(std::vector<platform::WeakRef<platform::Text>> keyWords, float speed) {
    std::vector<std::string> full;
    for (const auto& keyWord : keyWords) {
        platform::Text* text = keyWord.Get();
        // A missing label still adds an empty entry, so that full and keyWords keep the same
        // indexes.
        full.push_back(text ? text->GetText() : std::string());
        if (text) text->SetText("");
    }
    co_await platform::WaitSeconds(0.5f);
    isTyping_ = true;
    StartRoutine(CharPrintSound());
    // One after another: each text is finished before the next begins, unlike CharAllWordShow,
    // which types them side by side.
    for (std::size_t i = 0; i < keyWords.size(); ++i) co_await TypeOne(keyWords[i], full[i], speed);
    printing_ = false;
    isTyping_ = false;
}

platform::Routine PCLockController::CharAllWordShow(std::vector<platform::WeakRef<platform::Text>> keyWords, float speed) {
    std::vector<std::string> full;
    for (const auto& keyWord : keyWords) {
        platform::Text* text = keyWord.Get();
        full.push_back(text ? text->GetText() : std::string());
        if (text) text->SetText("");
    }
    co_await platform::WaitSeconds(1.0f);
    isTyping_ = true;
    StartRoutine(CharPrintSound());
    std::vector<std::size_t> typed(full.size(), 0);
    // Each round adds one character to every unfinished text. "AB" and "CDEF" show "A" and "C"
    // after the first round, and from the third on just the second text grows. A round that adds
    // nothing ends the loop.
    for (bool more = true; more;) {
        more = false;
        for (std::size_t i = 0; i < keyWords.size(); ++i) {
            if (typed[i] >= full[i].size()) continue;
            const std::size_t length = CharLength(full[i], typed[i]);
            if (platform::Text* text = keyWords[i].Get()) text->SetText(text->GetText() + full[i].substr(typed[i], length));
            // Moves on even when the label is gone, since otherwise the loop would never end.
            typed[i] += length;
            more = true;
        }
        if (more) co_await platform::WaitSeconds(speed);
    }
    printing_ = false;
    isTyping_ = false;
}

platform::Routine PCLockController::TextHiglight(platform::WeakRef<platform::GameObject> temp) {
    platform::GameObject* word = temp.Get();
    platform::WeakRef<platform::Outline> outline(word ? word->GetComponent<platform::Outline>() : nullptr);
    if (!outline.Get()) co_return;
    for (float elapsed = 0; elapsed < 1.0f;) {
        co_await platform::NextFrame();
        platform::Outline* live = outline.Get();
        if (!live) co_return;
        const float step = platform::Time::deltaTime();
        elapsed += step;
        // Alpha changes by 2 per second, so it climbs from 0 to 1 in the first half second and
        // falls back in the second. The clamp catches long frames.
        live->effectColor.a = std::clamp(live->effectColor.a + (elapsed <= 0.5f ? 2.0f : -2.0f) * step, 0.0f, 1.0f);
    }
    // Frame steps seldom land exactly on zero, so the end value is set outright.
    if (platform::Outline* live = outline.Get()) live->effectColor.a = 0;
}

} // namespace game
