import QtQuick 2.15

// One row of a tree view: its header, and below it, while expanded, the list of its children,
// whose rows are again made from `treeViewItem`.
Expandable {
    id: root

    property string modelRole: "model"
    property string depthRole: "depth"
    property string indexRole: "index"
    property string childrenRole: "children"
    property Component treeViewItem
    // The row of the list this item stands for: its model data and index.
    property var rowModel
    property int rowIndex: -1
    property int depth: 0
    readonly property var modelChildren: rowModel ? rowModel[childrenRole] : null
    readonly property bool _hasChildren: !!modelChildren && modelChildren.count !== 0

    expanded: !!rowModel && !!rowModel.expanded
    delegate: _hasChildren ? childList : null

    // The header learns its row, index and depth under the roles it declares, and keeps them.
    function passToHeader() {
        const values = [[modelRole, rowModel], [indexRole, rowIndex], [depthRole, depth]]
        for (const [role, value] of values) {
            if (headerItem && role in headerItem)
                headerItem[role] = value
        }
    }

    onHeaderItemChanged: passToHeader()
    onRowModelChanged: passToHeader()
    onRowIndexChanged: passToHeader()
    onDepthChanged: passToHeader()

    Component {
        id: childList

        ListView {
            readonly property int depth: root.depth

            height: contentHeight
            interactive: false
            model: root.modelChildren
            delegate: root.treeViewItem
        }
    }
}
