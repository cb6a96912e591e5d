import QtQuick 2.15
import Lumivex.Debug 1.0 as LumivexDebug
import Tesmir 1.0 as TS
import Tesmir.Views.Developer 1.0 as Developer

// The capture devices the camera engine hears announcing themselves on the network.
Developer.Delegate {
    id: panel

    object: TS.Application.discoveredDevices
    title: "Discovery"
    expanded: true
    delegate: LumivexDebug.NotifyDeviceListView {
        x: 24
        width: panel.width - 24
        model: panel.object
    }
}
