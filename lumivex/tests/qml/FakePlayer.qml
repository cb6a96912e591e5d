import QtQml 2.15

// A player as the controls see one: its playback state set by the case, its seeks recorded.
QtObject {
    property bool isOpen: true
    property bool isPlaying: false
    property string source
    property real speed: 1
    property int duration: 0
    property int position: 0
    property int period: 0
    property bool loop: false
    property bool backwardPlay: false
    property bool tryFetchCompleteFrame: false
    // Each seek as [ms, tryFetchCompleteFrame at that moment].
    property var seeks: []
    property int opens: 0
    property int nextFrames: 0

    function seek(ms) {
        seeks = seeks.concat([[ms, tryFetchCompleteFrame]])
        return ms >= 0
    }
    function play() { isPlaying = true; return true }
    function pause() { isPlaying = false; return true }
    function open() { opens += 1; return true }
    function readNextFrame() { nextFrames += 1; return true }
}
