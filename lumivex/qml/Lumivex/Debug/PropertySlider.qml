import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// A slider on one property of `object`, written while it moves; it snaps when released.
C.SliderDelegate {
    id: slider

    property QtObject object: null
    property string key

    width: parent ? parent.width : implicitWidth
    snapMode: T.Slider.SnapOnRelease
    value: object ? object[key] : from
    onMoved: if (object) object[key] = value
}
