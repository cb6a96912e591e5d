import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex

// One camera's live depth map, with the depth range its colours span.
C.DebugObject {
    id: panel

    property Lumivex.Camera object: null

    title: qsTr("Depth Map")
    content: Column {
        CameraDepthMapOutput {
            id: output
            objectName: "cameraDepthMapOutput"
            width: parent.width
            height: width * (panel.object && panel.object.width > 0 && panel.object.height > 0
                ? panel.object.height / panel.object.width : 3 / 4)
            camera: panel.object
            provider.maxJobs: 2
        }
        C.SliderDelegate {
            objectName: "minDistance"
            width: parent.width
            text: qsTr("Min Distance")
            secondaryText: "Value : " + value.toFixed(1) + " m"
            from: 0
            to: 20
            stepSize: 0.1
            snapMode: T.Slider.SnapOnRelease
            value: output.provider.minDistance
            onMoved: output.provider.minDistance = value
        }
        C.SliderDelegate {
            objectName: "maxDistance"
            width: parent.width
            text: qsTr("Max Distance")
            secondaryText: "Value : " + value.toFixed(1) + " m"
            from: 0
            to: 20
            stepSize: 0.1
            snapMode: T.Slider.SnapOnRelease
            value: output.provider.maxDistance
            onMoved: output.provider.maxDistance = value
        }
    }
}
