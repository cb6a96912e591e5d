pragma Singleton
import QtQml 2.15

// The drawings of the camera library's panels, one URL per use.
QtObject {
    readonly property string play: "qrc:/Lumivex/Icons/play.svg"
    readonly property string pause: "qrc:/Lumivex/Icons/pause.svg"
    readonly property string loop: "qrc:/Lumivex/Icons/loop.svg"
    readonly property string menu: "qrc:/Lumivex/Icons/menu.svg"
    readonly property string backward: "qrc:/Lumivex/Icons/skip-backward.svg"
    readonly property string forward: "qrc:/Lumivex/Icons/skip-forward.svg"
    readonly property string previous: "qrc:/Lumivex/Icons/skip-previous.svg"
    readonly property string next: "qrc:/Lumivex/Icons/skip-next.svg"
    readonly property string backwardPlay: "qrc:/Lumivex/Icons/ray-end-arrow.svg"
    readonly property string forwardPlay: "qrc:/Lumivex/Icons/ray-start-arrow.svg"
    readonly property string image: "qrc:/Lumivex/Icons/image.svg"
    readonly property string photoMode: "qrc:/Lumivex/Icons/camera.svg"
    readonly property string videoMode: "qrc:/Lumivex/Icons/video-vintage.svg"
    readonly property string videoOn: "qrc:/Lumivex/Icons/video-outline.svg"
    readonly property string videoOff: "qrc:/Lumivex/Icons/video-off-outline.svg"
    readonly property string videoFile: "qrc:/Lumivex/Icons/file-video-outline.svg"
    readonly property string record: "qrc:/Lumivex/Icons/record.svg"
    readonly property string stop: "qrc:/Lumivex/Icons/stop.svg"
    readonly property string exportFile: "qrc:/Lumivex/Icons/export.svg"
    readonly property string speedFast: "qrc:/Lumivex/Icons/speedometer.svg"
    readonly property string speedNormal: "qrc:/Lumivex/Icons/speedometer-medium.svg"
    readonly property string speedSlow: "qrc:/Lumivex/Icons/speedometer-slow.svg"
}
