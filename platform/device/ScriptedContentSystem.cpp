/*
 * Plays scripted content operations. Initialization settles before its call returns, while
 * downloads and loads run as coroutines that yield once per scripted frame and then finish, fail
 * or stay open. A failure reaches the exception handler before its handle finishes. A shared flag,
 * cleared by the destructor, stops coroutines that resume later.
 */
#include "platform/device/ScriptedContentSystem.h"

#include "platform/runtime/TaskUtilities.h"

namespace platform {

ContentHandle ScriptedContentSystem::InitializeAsync() {
    auto handle = std::make_shared<ContentOperation>("InitializationOperation", "catalogue");
    started.push_back(handle);
    if (start == Outcome::Done) handle->Finish(true);
    else if (start != Outcome::Never) {
        if (handler_) handler_(handle, ContentError{ContentErrorKind::Other, "The catalogue cannot be read"});
        handle->Finish(false);
    }
    return handle;
}

ContentHandle ScriptedContentSystem::Run(const std::string& debugName, const std::string& key) {
    auto handle = std::make_shared<ContentOperation>(debugName, key);
    started.push_back(handle);
    auto found = scripts.find(key);
    // An absent key plays as an invalid key with no frames, which still fails only after one
    // yield.
    running_.push_back(Play(handle, found == scripts.end() ? Script{Outcome::InvalidKey, 0, 0} : found->second));
    return handle;
}

Task<void> ScriptedContentSystem::Play(ContentHandle handle, Script script) {
    // This copy keeps the flag alive after the system is gone. It has to be tested after every
    // yield, before handler_ is touched.
    const std::shared_ptr<bool> alive = alive_;
    handle->SetProgress(0, script.bytes);
    // Outcomes arrive after the call that started the operation has returned.
    if (script.frames == 0) co_await Yield();
    if (!*alive) co_return;
    for (int frame = 0; frame < script.frames; ++frame) {
        co_await Yield();
        if (!*alive) co_return;
        // Multiplying before dividing keeps the integer steps: 100 bytes over 3 frames report 33,
        // 66 and 100. A Never script uses up its frames with progress left at 0.
        if (script.outcome != Outcome::Never)
            handle->SetProgress(script.bytes * (frame + 1) / script.frames, script.bytes);
    }
    switch (script.outcome) {
        case Outcome::Done: handle->Finish(true); break;
        case Outcome::RemoteError:
        case Outcome::InvalidKey:
            if (handler_)
                handler_(handle, ContentError{script.outcome == Outcome::RemoteError ? ContentErrorKind::RemoteProvider
                                                                                     : ContentErrorKind::InvalidKey,
                                              "scripted failure of " + handle->LocationName()});
            handle->Finish(false);
            break;
        case Outcome::Never: break;
    }
}

void ScriptedContentSystem::Release(const ContentHandle& handle) {
    // Tested before Invalidate, or the first release would count as a double one. The name is
    // recorded on every release, repeated ones included.
    if (!handle->IsValid()) ++doubleReleases;
    handle->Invalidate();
    released.push_back(handle->DebugName());
}

}  // namespace platform
