import QtQuick 2.15
import QtQuick.Controls 2.15

// A switch over a flag of the inspected object: it shows `value` and reports a toggle that
// differs from it through `edited`; a refused write leaves it showing the flag as it is.
Switch {
    id: root

    property bool value: false

    signal edited(bool wanted)

    implicitHeight: 32
    font.pixelSize: 12
    checked: value

    onToggled: {
        if (checked !== value)
            edited(checked)
        checked = Qt.binding(function() { return root.value })
    }
}
