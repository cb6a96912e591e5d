import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex

// How the camera paces its packets and delays its images.
C.DebugObject {
    id: panel

    property Lumivex.Camera object: null

    title: qsTr("Network")
    content: Column {
        PropertySlider {
            objectName: "packetInterval"
            text: qsTr("Packet Interval")
            enabled: !!panel.object && panel.object.packetIntervalAvailable
            from: 0
            to: 100
            stepSize: 1
            secondaryText: "interval : " + value.toFixed(0) + " us"
            object: panel.object
            key: "packetInterval"
        }
        PropertySlider {
            objectName: "imageDelay"
            text: qsTr("Image Delay")
            enabled: !!panel.object && panel.object.imageDelayAvailable
            from: 0
            to: 200000
            stepSize: 1000
            secondaryText: "interval : " + (value / 1000).toFixed(2) + " ms"
            object: panel.object
            key: "imageDelay"
        }
    }
}
