#pragma once

class QQmlEngine;

namespace lumivex {
class DeviceList;
}

namespace tesmir {

// The camera image types: flat camera list, poses and their undistortion, world-to-image
// projection and the overlay items, under `uri` (the application's "Tesmir" 1.0).
void registerCameraImageQmlTypes(const char* uri = "Tesmir", int major = 1, int minor = 0);

// The view models: camera results and their references, the view, type and module catalogues,
// the script editor's tools, the assistant chat, and the attached type "View" (uncreatable), under
// `uri` (the application's "Tesmir" 1.0).
void registerViewModelQmlTypes(const char* uri = "Tesmir", int major = 1, int minor = 0);

// "SidePanel", under `uri` (the application's "Tesmir.Controls" 1.0).
void registerSidePanelQmlType(const char* uri = "Tesmir.Controls", int major = 1, int minor = 0);

// "CameraFrameMask" (colour) and "CameraFrameMaskGray" over the show's device list; the engine
// owns them.
void addCameraFrameMaskImageProviders(QQmlEngine& engine, lumivex::DeviceList* devices);

} // namespace tesmir
