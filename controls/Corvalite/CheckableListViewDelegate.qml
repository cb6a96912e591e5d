import QtQuick 2.15

// A row of a CheckableListView: its default look outside the selection mode, its check look
// inside it, with `checked` following the view's selection.
Item {
    id: root

    property bool checked: false
    property Component defaultDelegate
    property Component checkDelegate
    readonly property ListView _view: ListView.view
    readonly property bool _selecting: _view !== null && _view.checkBoxEnabled
    readonly property int _row: typeof index === "number" ? index : -1

    signal clicked()

    implicitHeight: _selecting ? (checkLoader.item ? checkLoader.item.implicitHeight : 0)
        : (defaultLoader.item ? defaultLoader.item.implicitHeight : 0)

    Component.onCompleted: updateCheckFromList()

    function enableCheckBox() {
        if (!_view)
            return
        _view.checkBoxEnabled = true
        _view.checkItem(_row)
    }

    function updateCheckFromList() {
        if (!_selecting)
            return
        const inList = _view.isChecked(_row)
        if (checked !== inList)
            checked = inList
    }

    Connections {
        target: root._view
        function onCheckedItemCounterChanged() { root.updateCheckFromList() }
        function onCheckBoxEnabledChanged() {
            if (root._selecting)
                root.updateCheckFromList()
            else
                root.checked = false
        }
    }

    Loader {
        id: defaultLoader
        anchors.fill: parent
        sourceComponent: root.defaultDelegate
        visible: !root._selecting
    }

    Loader {
        id: checkLoader
        anchors.fill: parent
        sourceComponent: root.checkDelegate
        visible: root._selecting
    }
}
