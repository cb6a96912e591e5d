import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Targets 1.0 as Targets
import Tesmir.Views.Targets.Controls 1.0 as Controls

// The fixture's targets in their list and avatars: a ring in the target's colour while manual,
// in its tracker's otherwise.
TestCase {
    id: test
    name: "Targets"
    when: windowShown
    width: 400
    height: 400
    visible: true

    Component {
        id: listComponent
        Targets.TargetListView {
            width: test.width
            height: test.height
        }
    }
    Component {
        id: avatarComponent
        Targets.TargetAvatar {}
    }
    Component {
        id: imageComponent
        Controls.TargetImage {}
    }
    Component {
        id: rowComponent
        Targets.TargetAvatarRow {}
    }
    Component {
        id: imageLabelComponent
        Controls.TargetImageLabel {}
    }

    SignalSpy {
        id: clickSpy
        signalName: "targetClicked"
    }

    readonly property color lead: "#e91e63"
    readonly property color chorus: "#00bcd4"

    function init() {
        Creator.setShowShowTrackWithColors(fixture.path("Show"), true)
        fixture.reset()
        Creator.setTargetColor(Stores.Show.targets.get(1).path, lead)
        Creator.setTargetColor(Stores.Show.targets.get(2).path, chorus)
        Creator.assignTrackerToTarget(2, 7)
    }

    function cleanup() {
        mouseMove(test, test.width - 1, test.height - 1)
    }

    function ring(list, row) {
        list.forceLayout()
        return findChild(list.itemAtIndex(row), "ring").border.color
    }

    function test_theRingFollowsTheModeAndTheTracker() {
        const tracker = Stores.Show.trackers.get(7)
        const list = createTemporaryObject(listComponent, test)
        verify(Qt.colorEqual(ring(list, 0), lead), "manual: its own colour")
        verify(Qt.colorEqual(ring(list, 1), tracker.color), "automatic: its tracker's")
        Creator.assignTrackerToTarget(2, 0)
        verify(Qt.colorEqual(ring(list, 1), "transparent"), "no tracker, no ring")

        Creator.assignTrackerToTarget(2, 7)
        Creator.setShowShowTrackWithColors(fixture.path("Show"), false)
        const avatar = createTemporaryObject(avatarComponent, test, { target: Stores.Show.targets.get(2) })
        verify(Qt.colorEqual(avatar.color, chorus), "the avatar keeps the target's colour")
        Creator.setShowShowTrackWithColors(fixture.path("Show"), true)
        verify(Qt.colorEqual(avatar.color, tracker.color), "unless the show shows trackers' colours")
        avatar.target = Stores.Show.targets.get(1)
        verify(Qt.colorEqual(avatar.color, lead), "a manual target keeps its own")
    }

    function test_aClickGivesTheTargetAndItsNameIsPlainText() {
        // Named as a stored show may name it: the views' rule would refuse it.
        Stores.Show.targets.get(3).name = "<i>Dancer</i>"
        const list = createTemporaryObject(listComponent, test)
        clickSpy.target = list
        list.forceLayout()
        const row = list.itemAtIndex(2)
        const label = findChild(row, "label")
        compare(label.text, "<i>Dancer</i>")
        compare(label.textFormat, Text.PlainText)
        mouseClick(row)
        compare(clickSpy.count, 1)
        compare(clickSpy.signalArguments[0][0], Stores.Show.targets.get(3))
    }

    function test_withoutAPictureTheDefaultHead() {
        const image = createTemporaryObject(imageComponent, test, { size: 60 })
        verify(findChild(image, "defaultPicture").visible)
        verify(!findChild(image, "picture").visible)
        image.source = "qrc:/Tesmir/Avatar/002-woman.svg"
        verify(!findChild(image, "defaultPicture").visible)
        verify(findChild(image, "picture").visible)
    }

    function test_aRowOfAvatarsAndTheLabelsPicture() {
        const woman = "qrc:/Tesmir/Avatar/002-woman.svg"
        Creator.setTargetAvatarPath(Stores.Show.targets.get(2).path, woman)
        const row = createTemporaryObject(rowComponent, test, { targets: Stores.Show.targets })
        const images = Array.from(row.children).filter(function(child) { return child.size !== undefined })
        compare(images.length, Stores.Show.targets.count)
        verify(images.every(function(image) { return image.size === 32 }))
        compare(images.filter(function(image) { return image.source === woman }).length, 1)
        compare(row.width, 32 * images.length)

        const label = createTemporaryObject(imageLabelComponent, test, { avatarPath: woman })
        compare(label.text, "Target")
        compare(label.iconItem.size, 40)
        compare(label.iconItem.source, woman)
        verify(findChild(label.iconItem, "picture").visible)
    }
}
