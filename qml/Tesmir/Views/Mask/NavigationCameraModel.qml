import QtQml 2.15
import SortFilterProxyModel 0.2
import Tesmir 1.0 as Tesmir

// Every camera of every device, one row each, ordered by device name; cameras of devices of
// one name keep the order of the flat list.
SortFilterProxyModel {
    property alias lumivexDevices: flat.devices
    readonly property Tesmir.FlatLumivexCameraModel flatDevices: Tesmir.FlatLumivexCameraModel {
        id: flat
    }

    sourceModel: flatDevices
    sorters: StringSorter {
        roleName: "deviceName"
    }
}
