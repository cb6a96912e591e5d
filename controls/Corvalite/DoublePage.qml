import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// Two pages side by side on a wide screen; on a narrow one the second is pushed over the first
// while it is active.
Page {
    id: control

    property real firstPageWidth: Corvalite.Style.dense ? 250 : 300
    property real secondPageWidth: Corvalite.Style.dense ? 500 : 600
    readonly property bool useStackView: width < firstPageWidth + secondPageWidth
    property Component firstPage
    property Component secondPage
    property bool secondPageActive: false
    property bool secondPagePushed: false
    readonly property alias stackView: stack

    onUseStackViewChanged: Qt.callLater(pushOrPop)
    onSecondPageActiveChanged: Qt.callLater(pushOrPop)

    function pushOrPop() {
        if (stack.depth === 0) {
            // The first page is pushed once the stack is complete; without one there is no stack.
            if (!firstPage)
                return
            console.log("Debug (DoublePage.qml) : Call later push or pop")
            Qt.callLater(pushOrPop)
            return
        }
        if (useStackView && secondPageActive) {
            if (!secondPagePushed) {
                stack.push(secondPage)
                secondPagePushed = true
                console.log("Debug (DoublePage.qml) : Push Second Page, depth: " + stack.depth)
            }
        } else if (secondPagePushed) {
            _pop()
        }
    }

    // Pops a pushed second page; false when there is none.
    function pressBack() {
        if (!secondPagePushed)
            return false
        _pop()
        return true
    }

    function _pop() {
        stack.pop()
        secondPagePushed = false
        console.log("Debug (DoublePage.qml) : Pop Second Page")
    }

    StackView {
        id: stack
        width: control.useStackView ? parent.width : control.firstPageWidth
        height: parent.height
        initialItem: control.firstPage
    }

    Loader {
        x: control.firstPageWidth
        width: parent.width - x
        height: parent.height
        active: !control.useStackView
        sourceComponent: control.secondPage
    }
}
