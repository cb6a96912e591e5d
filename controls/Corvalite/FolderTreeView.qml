import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A folder and its files as a tree; folders are listed when they open.
TreeView {
    id: root

    property alias path: folders.path
    property alias nameFilters: folders.nameFilters
    property alias caseSensitive: folders.caseSensitive
    property alias showDrives: folders.showDrives
    property alias showDirs: folders.showDirs
    property alias showFiles: folders.showFiles
    property alias showDirsFirst: folders.showDirsFirst
    property alias showDot: folders.showDot
    property alias showDotDot: folders.showDotDot
    property alias showDotAndDotDot: folders.showDotAndDotDot
    property alias showHidden: folders.showHidden
    property alias showOnlyReadable: folders.showOnlyReadable
    property alias sortCaseSensitive: folders.sortCaseSensitive
    property alias sortReversed: folders.sortReversed
    property alias sortField: folders.sortField
    property alias status: folders.status

    // Set once the view is complete: the path it is built with is listed then, once.
    property bool _complete: false

    function fetchFolders() {
        if (_complete && model === folders)
            folders.fetch()
    }

    implicitWidth: 300
    implicitHeight: contentHeight
    model: folders
    itemDelegate: FolderTreeViewItem {}

    Component.onCompleted: {
        _complete = true
        fetchFolders()
    }

    Corvalite.FolderTreeModel {
        id: folders
        onPathChanged: root.fetchFolders()
    }
}
