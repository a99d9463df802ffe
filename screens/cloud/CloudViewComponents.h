#pragma once
// Registration of the cloud views, their popups and texts, and the service
// layer's wait panel they show.

namespace ui {

void RegisterCloudViewComponents();

} // namespace ui
