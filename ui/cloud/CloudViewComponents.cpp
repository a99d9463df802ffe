#include "ui/cloud/CloudViewComponents.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "services/controllers/ServiceWaitPanel.h"
#include "ui/cloud/CloudCodeConfirmPopup.h"
#include "ui/cloud/CloudConnectUIController.h"
#include "ui/cloud/CloudLocalizedText.h"
#include "ui/cloud/CloudMessagePopup.h"
#include "ui/cloud/CloudRestoreUIController.h"

namespace ui {

void RegisterCloudViewComponents() {
    platform::ComponentRegistry::Register<services::ServiceWaitPanel>();
    platform::ComponentRegistry::Register<CloudLocalizedText>();
    platform::ComponentRegistry::Register<CloudMessagePopup>();
    platform::ComponentRegistry::Register<CloudCodeConfirmPopup>();
    platform::ComponentRegistry::Register<CloudConnectUIController>();
    platform::ComponentRegistry::Register<CloudRestoreUIController>();
}

} // namespace ui
