import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// Drawers: raised while they dim or can be dragged, flat with a divider otherwise; and a page with
// its drawer open, in qml-screenshots/corvalite-page-drawer.png.
TestCase {
    name: "Drawers"
    when: windowShown
    visible: true
    width: 900
    height: 600

    Rectangle {
        id: stage
        anchors.fill: parent
        color: C.Style.backgroundColor
    }

    Component {
        id: pageWithDrawer

        Item {
            property alias drawer: drawer

            width: 900
            height: 600

            C.Page {
                anchors.fill: parent
                header: C.ToolBar {
                    C.LabelHeadline6 { anchors.verticalCenter: parent.verticalCenter; x: 296; text: "Cameras" }
                }
                C.Label { anchors.centerIn: parent; text: "Page content" }
            }

            C.Drawer {
                id: drawer
                width: 280
                height: parent.height
                Column {
                    C.ListSectionTitle { width: 280; text: "Views" }
                    C.ItemDelegate { width: 280; text: "Live"; icon.source: C.Icons.video; highlighted: true }
                    C.ItemDelegate { width: 280; text: "Areas"; icon.source: C.Icons.vectorSquare }
                    C.ItemDelegate { width: 280; text: "Scripts"; icon.source: C.Icons.codeBraces; drawSeparator: true }
                }
            }
        }
    }

    function test_drawerRule() {
        const holder = createTemporaryObject(pageWithDrawer, stage)
        const drawer = holder.drawer
        compare(drawer.elevation, 16)
        compare(drawer.rightPadding, 0)
        drawer.dim = false
        drawer.interactive = false
        compare(drawer.elevation, 0)
        compare(drawer.rightPadding, 1, "a flat drawer keeps a divider on its inner edge")
    }

    function test_pageWithDrawerScreenshot() {
        const holder = createTemporaryObject(pageWithDrawer, stage)
        holder.drawer.open()
        tryCompare(holder.drawer, "position", 1)
        const image = Pixels.grab(holder)
        verify(Pixels.near(Pixels.at(image, 140, holder.height - 10), C.Style.dialogColor, 2), "the drawer shows")
        verify(Pixels.save(image, "corvalite-page-drawer") !== "")
        holder.drawer.close()
        // Qt 5.15 leaks a drawer's positioner when the drawer goes before its exit has ended.
        tryCompare(holder.drawer, "visible", false)
    }
}
