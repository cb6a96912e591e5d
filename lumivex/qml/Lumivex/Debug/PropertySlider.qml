import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// A slider on one property of `object`, written while it moves; it snaps when released. When an
// `editor` takes the key (`takes(key)`), the value goes to its `edit(object, key, value)` once the
// slider is let go, not to the object.
C.SliderDelegate {
    id: slider

    property QtObject object: null
    property string key
    property var editor: null
    readonly property bool routed: !!editor && editor.takes(key)

    width: parent ? parent.width : implicitWidth
    snapMode: T.Slider.SnapOnRelease
    value: object ? object[key] : from
    onMoved: if (object && !routed) object[key] = value
    onPressedChanged: if (object && routed && !pressed) editor.edit(object, key, value)
}
