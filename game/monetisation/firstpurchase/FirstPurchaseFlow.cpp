#include "game/monetisation/firstpurchase/FirstPurchaseFlow.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/WeakRef.h"

namespace game::first_purchase {
namespace {

struct Holder {
    platform::WeakRef<platform::Object> flow;
    std::string name;
};

Holder& Current() {
    static Holder holder;
    return holder;
}

} // namespace

bool Claim(platform::Object& flow, const std::string& name) {
    Holder& holder = Current();
    platform::Object* held = holder.flow.Get();
    if (held && held != &flow) {
        platform::Log::Warning(std::string(kTag) + " " + name + " is refused: " + holder.name +
                                 " already pays the first-purchase reward",
                             &flow);
        return false;
    }
    holder.flow = &flow;
    holder.name = name;
    return true;
}

} // namespace game::first_purchase
