import QtQuick 2.15

// A camera's picture as the debug panels show it, at the camera's aspect ratio: thermal samples
// mapped with a fixed gain between 0.317 and 0.33 of their range, Bayer frames left grey, at most
// two pictures converted at once.
CameraVideoOutput {
    readonly property real aspectRatio: camera && camera.width > 0 && camera.height > 0
        ? camera.height / camera.width : 3 / 4

    height: width * aspectRatio
    provider.maxJobs: 2
    provider.agcStatic: true
    provider.agcLowerBound: 0.317
    provider.agcUpperBound: 0.33
    provider.debayer: false
}
