pragma Singleton
import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// The mask editor's modes, each with its icon and name.
ListModel {
    Component.onCompleted: {
        append({ icon: C.Icons.hand, text: qsTr("Move"), value: Tesmir.MaskPageMode.Move })
        append({ icon: C.Icons.brush, text: qsTr("Draw"), value: Tesmir.MaskPageMode.Draw })
        append({ icon: C.Icons.eraser, text: qsTr("Erase"), value: Tesmir.MaskPageMode.Erase })
    }
}
