import QtQml 2.15
import Qt3D.Core 2.15
import Qt3D.Extras 2.15
import Qt3D.Input 2.15
import Qt3D.Logic 2.15
import Qt3D.Render 2.15
import Tesmir 1.0 as Tesmir

// The stage in 3D (y up; a show position (x, y, z) stands at (x, z, -y)): the floor, the action
// areas, the targets, the UWB tags and the predictions, seen from a camera the operator orbits.
// Qt 3D draws when something changes (the show, the camera, the window), nothing while idle. It
// loads meshes and shaders over its first frames and, rendering on demand, draws no frame after
// one that found them missing: when the scene starts, and whenever entities come or go or change
// material, it renders continuously for a few frames.
Entity {
    id: root

    property QtObject actionAreas
    property QtObject selectedActionArea
    property alias aspectRatio: camera.aspectRatio
    property color clearColor: "transparent"
    property bool clearColorBuffer: true
    readonly property int renderPolicy: _framesToSettle > 0 ? RenderSettings.Always : RenderSettings.OnDemand
    readonly property alias camera: camera
    readonly property alias renderSettings: renderSettings
    readonly property alias areas: areas
    readonly property alias targets: targets
    readonly property alias uwbTags: uwbTags
    readonly property alias predictions: predictions

    readonly property int _settleFrames: 30
    property int _framesToSettle: _settleFrames

    function settle() {
        _framesToSettle = _settleFrames
    }

    Connections {
        target: Tesmir.Application
        function onRender3DWithCustomShaderChanged() { root.settle() }
    }

    Camera {
        id: camera
        projectionType: CameraLens.PerspectiveProjection
        fieldOfView: 45
        nearPlane: 0.1
        farPlane: 1000
        position: Qt.vector3d(10, 10, 10)
        upVector: Qt.vector3d(0, 1, 0)
        viewCenter: Qt.vector3d(0, 0, 0)
    }

    OrbitCameraController {
        camera: camera
    }

    components: [
        RenderSettings {
            id: renderSettings
            renderPolicy: root.renderPolicy
            activeFrameGraph: ForwardRenderer {
                camera: camera
                clearColor: root.clearColor
                buffersToClear: root.clearColorBuffer ? ClearBuffers.ColorDepthBuffer : ClearBuffers.DepthBuffer
                // The floor covers the viewport wherever its quad lies.
                frustumCulling: false
            }
        },
        InputSettings {},
        FrameAction {
            onTriggered: {
                if (root._framesToSettle > 0)
                    --root._framesToSettle
            }
        }
    ]

    GridFloorEntity {
        backgroundColor: root.clearColor
        nearPlane: camera.nearPlane
        farPlane: camera.farPlane
    }
    ActionAreasEntity {
        id: areas
        actionAreas: root.actionAreas
        selectedActionArea: root.selectedActionArea
        onCountChanged: root.settle()
    }
    TargetsEntity {
        id: targets
        onCountChanged: root.settle()
    }
    UwbTagsEntity {
        id: uwbTags
        onCountChanged: root.settle()
    }
    TargetPredictionsEntity {
        id: predictions
        onCountChanged: root.settle()
    }
}
