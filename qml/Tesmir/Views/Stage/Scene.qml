import QtQml 2.15
import Qt3D.Core 2.15
import Qt3D.Extras 2.15
import Qt3D.Input 2.15
import Qt3D.Logic 2.15
import Qt3D.Render 2.15
import Tesmir 1.0 as Tesmir

// The stage in 3D (y up; a show position (x, y, z) stands at (x, z, -y)): the floor, the action
// areas, the targets, the UWB tags and the predictions, seen from a camera the operator orbits.
// Its content exists while `active`; made again, it starts with the camera at its start.
// A frame is drawn when something changes (the show, the camera, the window), none while idle.
// Qt 3D loads meshes and shaders over its first frames, and, rendering on demand, it draws no
// frame after one that found them missing: whenever the content starts, entities come or go or
// change material, it renders continuously for a few frames.
Entity {
    id: root

    property bool active: true
    property QtObject actionAreas
    property QtObject selectedActionArea
    property alias aspectRatio: camera.aspectRatio
    property color clearColor: "transparent"
    property bool clearColorBuffer: true
    readonly property int renderPolicy: _framesToSettle > 0 ? RenderSettings.Always : RenderSettings.OnDemand
    readonly property alias camera: camera
    readonly property alias renderSettings: renderSettings
    readonly property QtObject content: contentInstantiator.count > 0 ? contentInstantiator.object : null
    readonly property QtObject areas: content ? content.areas : null
    readonly property QtObject targets: content ? content.targets : null
    readonly property QtObject uwbTags: content ? content.uwbTags : null
    readonly property QtObject predictions: content ? content.predictions : null

    readonly property int _settleFrames: 30
    property int _framesToSettle: _settleFrames

    function settle() {
        _framesToSettle = _settleFrames
    }

    function _placeCamera() {
        camera.position = Qt.vector3d(10, 10, 10)
        camera.upVector = Qt.vector3d(0, 1, 0)
        camera.viewCenter = Qt.vector3d(0, 0, 0)
    }

    onActiveChanged: {
        if (active)
            _placeCamera()
    }
    Component.onCompleted: _placeCamera()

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

    NodeInstantiator {
        id: contentInstantiator
        active: root.active

        delegate: Entity {
            readonly property alias areas: areas
            readonly property alias targets: targets
            readonly property alias uwbTags: uwbTags
            readonly property alias predictions: predictions

            Component.onCompleted: root.settle()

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
    }
}
