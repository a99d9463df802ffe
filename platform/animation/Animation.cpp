/*
 * Plays one clip at a time: Animate moves time_ on by the scaled frame time and sends the events
 * of the span just crossed. A null playing_ means stopped. Play and Rewind set fresh_, which lets
 * the next step include its start, so an event at 0 is not missed.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/detail/ClipEvents.h"

namespace platform {

// Listed clips are searched before the default clip, and the first match wins.
AnimationClip* Animation::GetClip(std::string_view name) const {
    for (AnimationClip* c : clips)
        if (c && c->Name() == name) return c;
    return clip && clip->Name() == name ? clip : nullptr;
}

void Animation::AddClip(AnimationClip& added) {
    clips.push_back(&added);
    if (!clip) clip = &added;
}

bool Animation::Play() {
    if (!clip) return false;
    playing_ = clip;
    time_ = 0;
    fresh_ = true;
    return true;
}

bool Animation::Play(std::string_view name) {
    AnimationClip* found = GetClip(name);
    if (!found) return false;
    playing_ = found;
    time_ = 0;
    fresh_ = true;
    return true;
}

void Animation::Stop() {
    playing_ = nullptr;
    time_ = 0;
}

void Animation::Rewind() {
    time_ = 0;
    fresh_ = true;
}

void Animation::OnEnable() {
    AnimatedBehaviour::OnEnable();
    // A clip already playing goes on from its time_ instead of starting over.
    if (playAutomatically && !playing_) Play();
}

void Animation::Animate(const AnimationFrame& frame) {
    if (!playing_) return;
    AnimationClip& current = *playing_;
    const double from = time_;
    time_ += frame.deltaTime;
    const bool includeFrom = fresh_;
    fresh_ = false;
    if (!detail::SendClipEvents(current, from, time_, includeFrom, *this)) return;
    // A receiver may have played something else.
    if (playing_ == &current && !current.loop && time_ >= current.length) Stop();
}

}  // namespace platform
