import QtQuick 2.15
import Tesmir.Actions 1.0 as Actions

// A section of an explorer page whose fold is the view state's flag `flag`: a click on its title
// asks for the other state, one undo step.
ExpandableCategory {
    property QtObject showExplorerView: null
    property string flag

    objectName: flag
    width: parent ? parent.width : 0
    expanded: !showExplorerView || showExplorerView[flag]
    onClicked: {
        if (showExplorerView) {
            const editor = "setShowExplorerView" + flag.charAt(0).toUpperCase() + flag.slice(1)
            Actions.Creator[editor](showExplorerView.path, !expanded)
        }
    }
}
