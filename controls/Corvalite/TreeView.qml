import QtQuick 2.15

// A tree of nodes shown as nested lists: each row's `itemDelegate` is its header, and an expanded
// row lists the children found under `childrenRole`.
ListView {
    id: root

    property Component itemDelegate
    property string modelRole: "model"
    property string depthRole: "depth"
    property string indexRole: "index"
    property string childrenRole: "children"
    readonly property int depth: -1

    delegate: row

    Component {
        id: row

        TreeViewItem {
            width: ListView.view ? ListView.view.width : 0
            depth: ListView.view ? ListView.view.depth + 1 : 0
            rowModel: model
            rowIndex: index
            header: root.itemDelegate
            modelRole: root.modelRole
            depthRole: root.depthRole
            indexRole: root.indexRole
            childrenRole: root.childrenRole
            treeViewItem: row
        }
    }
}
