import QtQuick 2.15

// A list view over an object list model with a multiple-selection mode. Any change of the
// model's rows empties the selection, so a stored index never points at another row.
ListView {
    id: view

    property bool checkBoxEnabled: false
    // The checked rows, in the order they were checked.
    property var checkedItemIndexes: []
    // Rows learn of selection changes through this counter's change signal.
    property int checkedItemCounter: 0
    readonly property int maxCheckedItemCounter: count

    onCheckBoxEnabledChanged: uncheckAllItem()
    onCheckedItemIndexesChanged: updateCheckedItemCounter()

    function updateCheckedItemCounter() {
        checkedItemCounter = checkedItemIndexes.length
    }

    function checkAllItem() {
        uncheckAllItem()
        const all = []
        const rows = model ? model.count : 0
        for (let i = 0; i < rows; ++i)
            all.push(i)
        checkedItemIndexes = all
    }

    function uncheckAllItem() {
        checkedItemIndexes = []
    }

    function checkItem(index) {
        checkedItemIndexes = checkedItemIndexes.filter(function(checked) { return checked !== index }).concat([index])
    }

    function uncheckItem(index) {
        checkedItemIndexes = checkedItemIndexes.filter(function(checked) { return checked !== index })
    }

    function isChecked(index) {
        return checkedItemIndexes.indexOf(index) >= 0
    }

    function deleteCheckedItem() {
        const objects = checkedItemIndexes.map(function(index) { return model.get(index) })
        for (const object of objects)
            model.remove(object)
        checkBoxEnabled = false
    }

    Shortcut {
        sequence: "Escape"
        enabled: view.checkBoxEnabled
        onActivated: view.checkBoxEnabled = false
    }

    Connections {
        target: view.model instanceof QtObject ? view.model : null
        ignoreUnknownSignals: true
        function onObjectInserted() { view.uncheckAllItem() }
        function onObjectRemoved() { view.uncheckAllItem() }
        function onObjectMoved() { view.uncheckAllItem() }
    }
}
