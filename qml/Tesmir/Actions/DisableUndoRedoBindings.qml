import QtQuick 2.15
import QtQml 2.15

// While `when` holds, the undo and redo menu actions are off (a split, merge or splitter drag is
// in progress); afterwards their own bindings rule again.
Item {
    id: root

    property bool when: false

    Binding {
        target: AppActions.undo
        property: "enabled"
        value: false
        when: root.when && AppActions.undo !== null
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding {
        target: AppActions.redo
        property: "enabled"
        value: false
        when: root.when && AppActions.redo !== null
        restoreMode: Binding.RestoreBindingOrValue
    }
}
