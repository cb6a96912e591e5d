import QtQml 2.15
import Lumivex 1.0 as Lumivex
import SortFilterProxyModel 0.2
import Tesmir.Stores 1.0 as Stores

// The camera devices with one of them and one of its cameras current, followed through inserts,
// removals and moves of the lists.
SortFilterProxyModel {
    id: root

    property QtObject lumivexDevices: Stores.Show.lumivexDevices
    readonly property Lumivex.DeviceReference currentDeviceRef: Lumivex.DeviceReference {
        id: deviceRef
        list: root.lumivexDevices
    }
    readonly property Lumivex.CameraReference currentCameraRef: Lumivex.CameraReference {
        id: cameraRef
        list: deviceRef.ref ? deviceRef.ref.cameras : null
    }
    property alias currentDevice: deviceRef.ref
    property alias currentCamera: cameraRef.ref
    property alias currentDeviceUid: deviceRef.uid
    property alias currentCameraUid: cameraRef.uid
    // The proxy row of the current device; -1 without one. Rows move when the list changes or
    // is sorted again.
    readonly property int currentIndex: deviceRef.ref && count >= 0 && _layouts >= 0 ? mapFromSource(deviceRef.modelId) : -1
    property int _layouts: 0

    onLayoutChanged: ++_layouts

    sourceModel: lumivexDevices
}
