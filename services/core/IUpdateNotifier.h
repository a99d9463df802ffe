#pragma once
#include "platform/runtime/Event.h"

namespace services {

// Something that gives a per-frame tick on the main thread.
class IUpdateNotifier {
public:
    virtual ~IUpdateNotifier() = default;
    virtual platform::Event<>& OnUpdate() = 0;
};

// A tick source raised by hand: development tools, and tests that drive the
// services frame by frame without an engine. A listener that throws is logged
// and the next one still runs.
class EditorUpdateNotifier : public IUpdateNotifier {
public:
    platform::Event<>& OnUpdate() override { return onUpdate_; }
    void Invoke() { onUpdate_.Invoke(); }

private:
    platform::Event<> onUpdate_{platform::EventErrorPolicy::LogAndContinue};
};

} // namespace services
