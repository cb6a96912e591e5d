pragma Singleton
import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// The kinds of action area with their icon and colour, which every drawing of an area uses.
Tesmir.EnumPropertyModel {
    Tesmir.EnumPropertyElement {
        name: qsTr("Action Area")
        description: name
        value: Tesmir.ActionAreaType.ActionArea
        icon: C.Icons.selection
        iconColor: C.Colors.amber400
    }
    Tesmir.EnumPropertyElement {
        name: qsTr("Spawning Area")
        description: name
        value: Tesmir.ActionAreaType.SpawningArea
        icon: C.Icons.selectionSearch
        iconColor: C.Colors.green
    }
    Tesmir.EnumPropertyElement {
        name: qsTr("Tracking Area")
        description: name
        value: Tesmir.ActionAreaType.TrackingArea
        icon: C.Icons.selectionMarker
        iconColor: C.Colors.blue
    }
    Tesmir.EnumPropertyElement {
        name: qsTr("No Tracking Area")
        description: name
        value: Tesmir.ActionAreaType.KillingArea
        icon: C.Icons.selectionOff
        iconColor: C.Colors.red
    }
}
