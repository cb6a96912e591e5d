import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex
import Lumivex.Player 1.0 as Player

// Plays a record of a device back into the device: the recorded frames of the device reach its
// cameras as its link would deliver them (a device still connected shows its live frames as
// well). The player lives with the panel, so that folding the panel keeps a record playing.
C.DebugObject {
    id: panel

    property Lumivex.Device object: null
    readonly property alias player: player
    readonly property alias adapter: adapter

    title: qsTr("Player")
    content: Column {
        // The controls keep their size where they fit; in a narrower panel they shrink as a
        // whole rather than lose their outer buttons.
        Item {
            width: parent.width
            height: control.height * control.scale

            Player.Control {
                id: control
                objectName: "playerControl"
                width: Math.max(parent.width, implicitWidth)
                scale: Math.min(1, parent.width / implicitWidth)
                transformOrigin: Item.TopLeft
                // Drawn at its size, then shrunk smoothly: the slider's one-pixel track stays.
                layer.enabled: scale < 1
                layer.smooth: true
                player: panel.player
                device: panel.object
            }
        }
        Caption {
            objectName: "notThisDevice"
            width: parent.width
            visible: panel.player.isOpen && !panel.adapter.recordHoldsDevice
            wrapMode: Text.Wrap
            color: C.Style.red
            text: qsTr("This record holds no frame of the device")
        }
    }

    Lumivex.Player { id: player }

    Lumivex.PlayerToDeviceAdapter {
        id: adapter
        player: player
        device: panel.object
    }
}
