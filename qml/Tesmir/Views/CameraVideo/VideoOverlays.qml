import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC
import Tesmir.Model 1.0 as Model
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Trackers 1.0 as Trackers

// What the camera view draws over a camera's picture (this item has the picture's size), bottom
// to top: trackers, predictions and manual targets; 2D detections, pose detections, 2D tracks and
// pose tracks; 3D detections of this camera and of all; UWB tags; action areas; the mask; the
// right-button target drag. Each layer follows its display switch of the show. A result's delegate
// takes its entry from `model`, not as a required property: a model deletes a removed entry
// before the delegate goes, and a required property would then warn.
Item {
    id: root

    property QtObject camera: null
    property bool undistort: false
    property real undistortAlpha: 0
    property bool showActionAreas: false
    property real maskCounter: 0
    // The results of this camera, from the application's models.
    property QtObject detections: null
    property QtObject poseDetections: null
    property QtObject tracks: null
    property QtObject poseTracks: null
    property QtObject detections3D: null
    property QtObject keypointModels: null
    readonly property alias dragArea: dragArea

    readonly property real _amountOutside: Tesmir.Show.lumivexDistortVisibleAmount
    // The action area chosen on the page this view stands on.
    readonly property int _selectedActionAreaUid: pageReference.ref ? pageReference.ref.actionAreaUid : 0

    Trackers.PredictionTrackers {
        anchors.fill: parent
        camera: root.camera
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
    }
    Trackers.Trackers {
        anchors.fill: parent
        camera: root.camera
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
    }
    Trackers.ManualTrackers {
        id: manualTrackers
        objectName: "manualTrackers"
        anchors.fill: parent
        camera: root.camera
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
        interactive: !dragArea.dragging
        rightClickDraggingEnabled: !dragArea.dragging
        onRightClickDraggingEnable: dragArea.startDrag(targetUid, localX, localY)
    }

    Repeater {
        model: Tesmir.Show.lumivexShow2dDetections ? root.detections : null
        VideoDetection2DBox {
            qtObject: model.qtObject
            camera: root.camera
            undistort: root.undistort
            undistortAlpha: root.undistortAlpha
        }
    }
    Repeater {
        model: Tesmir.Show.lumivexShowPose2dDetections ? root.poseDetections : null
        VideoDetection2DBox {
            qtObject: model.qtObject
            camera: root.camera
            undistort: root.undistort
            undistortAlpha: root.undistortAlpha
            keypointModels: root.keypointModels
            color: C.Colors.cyan
        }
    }
    Repeater {
        model: Tesmir.Show.lumivexShow2dTracks ? root.tracks : null
        VideoTrack2DBox {
            qtObject: model.qtObject
            camera: root.camera
            undistort: root.undistort
            undistortAlpha: root.undistortAlpha
        }
    }
    Repeater {
        model: Tesmir.Show.lumivexShowPose2dTracks ? root.poseTracks : null
        VideoTrack2DBox {
            qtObject: model.qtObject
            camera: root.camera
            undistort: root.undistort
            undistortAlpha: root.undistortAlpha
            keypointModels: root.keypointModels
        }
    }
    Repeater {
        model: Tesmir.Show.lumivexShow3dDetections ? root.detections3D : null
        VideoDetection3DEllipsoid {
            qtObject: model.qtObject
            camera: root.camera
            undistort: root.undistort
            undistortAlpha: root.undistortAlpha
            amountOutside: root._amountOutside
        }
    }
    Repeater {
        model: Tesmir.Show.lumivexShow3dDetectionsCombined ? Tesmir.Application.detection3DModel : null
        Item {
            id: cameraResults

            readonly property QtObject cameraModel: model.qtObject

            anchors.fill: parent

            Repeater {
                model: cameraResults.cameraModel
                VideoDetection3DEllipsoid {
                    qtObject: model.qtObject
                    camera: root.camera
                    undistort: root.undistort
                    undistortAlpha: root.undistortAlpha
                    amountOutside: root._amountOutside
                }
            }
        }
    }
    VideoUwbTags {
        anchors.fill: parent
        visible: Tesmir.Show.lumivexShowUwbTags
        camera: root.camera
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
        amountOutside: root._amountOutside
    }
    Repeater {
        model: root.showActionAreas ? Stores.Show.actionAreas : null
        Tesmir.BoundingBox3D {
            readonly property QtObject actionArea: model.qtObject

            objectName: "actionAreaBox"
            anchors.fill: parent
            z: y
            camera: root.camera
            undistort: root.undistort
            undistortAlpha: root.undistortAlpha
            // A box wholly inside the picture (0 outside) shows at the default limit of 0.
            visible: actionArea.visible && worstAmountOutside <= root._amountOutside
            computeInternalGeometry: actionArea.visible
            lineWidth: actionArea.uid === root._selectedActionAreaUid ? 3 : 1
            color: actionArea.enabled ? Stores.ActionAreaTypes.getIconColor(actionArea.type)
                : C.Style.colorTheme.disabledText
            position: actionArea.position.plus(actionArea.scale.times(0.5))
            rotation: actionArea.rotation
            scale: actionArea.scale
        }
    }
    TC.MaskImage {
        objectName: "mask"
        anchors.fill: parent
        visible: source.toString() !== ""
        // Named by the camera drawn, not by uids bound beside it: those may not have followed yet.
        source: Tesmir.Show.lumivexShowMask && root.camera && root.camera.maskValid && root.camera.device
            ? `image://CameraFrameMask/${root.camera.device.uid}/${root.camera.uid}?id=${root.maskCounter}`
              + `&undistort=${root.undistort}&undistortAlpha=${root.undistortAlpha}`
            : ""
        color: Tesmir.Show.lumivexShowMaskColor
        opacity: Tesmir.Show.lumivexShowMaskAlpha
        threshold: 0.5
        spread: 0.2
    }
    ManualTargetDragArea {
        id: dragArea
        objectName: "manualTargetDragArea"
        anchors.fill: parent
        camera: root.camera
        undistort: root.undistort
        undistortAlpha: root.undistortAlpha
        manualTrackers: manualTrackers
    }

    Model.UserPageViewReference {
        id: pageReference
    }
}
