import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Model 1.0 as TM
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Areas 1.0 as Areas

// The area view "3D Stage". Its 3D scene lives only while the screen shows no full-screen view:
// it is destroyed under one and rebuilt afterwards, its camera back at the start. The Qt 3D
// engine under it starts with the first scene and stays, hidden and still, for the view's life:
// Qt 5.15 keeps part of every engine that ends while its window goes on.
Areas.View {
    id: view

    readonly property QtObject screen: screenReference.ref
    readonly property bool sceneActive: !!screen && screen.fullScreenView === Tesmir.FullScreenView.None
    // The scene while it lives.
    readonly property QtObject scene: sceneActive && engine.item ? engine.item.scene : null
    readonly property QtObject selectedActionArea: selectedArea.ref

    header: Item {
        C.LabelHeadline6 {
            anchors.left: parent.left
            anchors.leftMargin: C.Style.smallSpacing
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("3D Stage")
        }
    }

    TM.UserScreenViewReference {
        id: screenReference
    }
    TM.UserPageViewReference {
        id: pageReference
    }
    Tesmir.ActionAreaReference {
        id: selectedArea
        list: Stores.Show.actionAreas
        uid: pageReference.ref ? pageReference.ref.actionAreaUid : 0
    }

    // By its address, so that the Qt 3D types load with the first scene: loaded, Qt 3D makes the
    // QML engine warn of every object made with a parent that is no Qt 3D node.
    function _startEngine() {
        if (sceneActive && !engine.item)
            engine.setSource("ViewScene3D.qml", { view: view })
    }

    onSceneActiveChanged: _startEngine()
    Component.onCompleted: _startEngine()

    Loader {
        id: engine
        objectName: "engineLoader"
        anchors.fill: parent
    }
}
