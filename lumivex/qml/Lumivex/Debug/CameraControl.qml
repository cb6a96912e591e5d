import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex

// Pixel clock, frame rate, exposure and frame queue, each where the camera offers it.
C.DebugObject {
    id: panel

    property Lumivex.Camera object: null

    title: qsTr("Camera")
    content: Column {
        PropertySlider {
            objectName: "clock"
            text: qsTr("Pixel Clock")
            enabled: !!panel.object && panel.object.clockAvailable
            from: panel.object ? panel.object.minClock : 0
            to: panel.object ? panel.object.maxClock : 0
            stepSize: 0.5
            secondaryText: panel.object
                ? value.toFixed(2) + " MHz (" + panel.object.measuredClock.toFixed(2) + " MHz)\n"
                    + panel.object.minClock + " MHz - " + panel.object.maxClock + " MHz"
                : ""
            object: panel.object
            key: "clock"
        }
        PropertySlider {
            objectName: "fps"
            text: qsTr("Frame Rate")
            enabled: !!panel.object && panel.object.fpsAvailable
            from: panel.object ? panel.object.minFps : 0
            to: panel.object ? panel.object.maxFps : 0
            stepSize: 0.5
            secondaryText: panel.object
                ? value.toFixed(2) + " Hz (" + panel.object.measuredFps.toFixed(2) + " Hz)" : ""
            object: panel.object
            key: "fps"
        }
        PropertySlider {
            objectName: "exposure"
            text: qsTr("Exposure")
            enabled: !!panel.object && panel.object.exposureAvailable
            from: 0
            to: panel.object ? panel.object.maxExposure : 0
            stepSize: 0.5
            secondaryText: value.toFixed(2) + " ms"
            object: panel.object
            key: "exposure"
        }
        PropertySlider {
            objectName: "oldestFrame"
            text: qsTr("Oldest Possible Frames")
            enabled: !!panel.object && panel.object.oldestFrameAvailable
            from: 1
            to: 100
            stepSize: 1
            secondaryText: value.toFixed(0) + " Frames"
            object: panel.object
            key: "oldestFrame"
        }
    }
}
