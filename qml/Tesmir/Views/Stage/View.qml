import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Model 1.0 as TM
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Areas 1.0 as Areas

// The area view "3D Stage". Its 3D scene, with the Qt 3D engine under it, lives only while the
// screen shows no full-screen view: it is destroyed under one and made again afterwards, its
// camera back at the start; so it is when the window's scene graph goes.
Areas.View {
    id: view

    readonly property QtObject screen: screenReference.ref
    readonly property bool sceneActive: _shown && !!screen && screen.fullScreenView === Tesmir.FullScreenView.None
    // Set the first time the view is shown and kept: a view made in the background, hidden, makes
    // its scene once it is complete and shown, as Qt 3D's instantiators cannot be made in the
    // background (their entities, made out of order, corrupt their list).
    property bool _shown: false
    // The scene while it lives.
    readonly property QtObject scene: engine.item ? engine.item.scene : null
    readonly property QtObject selectedActionArea: selectedArea.ref

    header: Item {
        C.LabelHeadline6 {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: C.Style.smallSpacing
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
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

    // By its address, so that the Qt 3D types load with the first scene.
    function _showScene() {
        if (sceneActive)
            engine.setSource("ViewScene3D.qml", { view: view })
        else
            engine.source = ""
    }

    onSceneActiveChanged: _showScene()
    onVisibleChanged: _shown = _shown || visible
    Component.onCompleted: _shown = visible

    // The window's scene graph went (the window moved to a screen of its own): Qt 3D starts
    // again with a new scene.
    function _showSceneAgain() {
        engine.source = ""
        _showScene()
    }

    Connections {
        target: engine.item
        function onRenderingEnded() { Qt.callLater(view._showSceneAgain) }
    }

    Loader {
        id: engine
        objectName: "engineLoader"
        anchors.fill: parent
    }
}
