/*
 * Registers the component types of the cloud screens with the engine's registry in one call, so
 * that a caller needs neither the list of types nor their headers.
 */
#include "screens/cloud/CloudViewComponents.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "services/controllers/ServiceWaitPanel.h"
#include "screens/cloud/CloudCodeConfirmPopup.h"
#include "screens/cloud/CloudConnectUIController.h"
#include "screens/cloud/CloudLocalizedText.h"
#include "screens/cloud/CloudMessagePopup.h"
#include "screens/cloud/CloudRestoreUIController.h"

namespace ui {

void RegisterCloudViewComponents() {
    // The wait panel belongs to the service layer but is registered here, because the restore
    // controller looks for it among its parent's panels.
    platform::ComponentRegistry::Register<services::ServiceWaitPanel>();
    platform::ComponentRegistry::Register<CloudLocalizedText>();
    platform::ComponentRegistry::Register<CloudMessagePopup>();
    platform::ComponentRegistry::Register<CloudCodeConfirmPopup>();
    platform::ComponentRegistry::Register<CloudConnectUIController>();
    platform::ComponentRegistry::Register<CloudRestoreUIController>();
}

} // namespace ui
