import QtQuick 2.15
import Tesmir 1.0 as Tesmir

// One handle per splitter, over its line, stopping short of each end that is not the page border.
Repeater {
    id: root

    property Tesmir.AreaSplitterList splitters: null
    property Tesmir.AreaSplitter pressedSplitter: null

    signal pressed(real uid)
    signal released(real uid)

    model: splitters

    Splitter {
        id: handle

        readonly property Tesmir.AreaSplitter _splitter: qtObject
        readonly property real _extra: size / 2 + inset
        readonly property real _extraX: _splitter.x !== 0 ? _extra : 0
        readonly property real _extraY: _splitter.y !== 0 ? _extra : 0
        readonly property real _extraWidth: _splitter.x + _splitter.size !== 1 ? -_extra : 0
        readonly property real _extraHeight: _splitter.y + _splitter.size !== 1 ? -_extra : 0
        readonly property real _w: parent ? parent.width : 0
        readonly property real _h: parent ? parent.height : 0

        objectName: "splitter" + index
        splitter: _splitter
        pressForced: root.pressedSplitter === _splitter
        enabled: pressForced || (root.pressedSplitter === null && root.enabled)
        x: horizontal ? _splitter.x * _w + _extraX : _splitter.x * _w - width / 2
        y: horizontal ? _splitter.y * _h - height / 2 : _splitter.y * _h + _extraY
        width: horizontal ? _splitter.size * _w + _extraWidth - _extraX : size + 2 * inset
        height: horizontal ? size + 2 * inset : _splitter.size * _h + _extraHeight - _extraY

        onPressed: root.pressed(_splitter.uid)
        onReleased: root.released(_splitter.uid)
    }
}
