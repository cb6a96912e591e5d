import QtQuick 2.15
import QtQml 2.15
import Corvalite 1.0 as Corvalite

// Numbered steps of a StepperModel in a row (or a column): an indicator and a text per step,
// separators between the indicators; a click on a step makes it the current one.
Item {
    id: root

    property bool clickable: true
    property bool vertical: false
    readonly property int count: model ? model.count : 0
    property int currentIndex: 0
    readonly property Corvalite.StepperElement currentElement: model && currentIndex >= 0 && currentIndex < count
        ? model.get(currentIndex) : null
    property int indicatorWidth: 32
    property int indicatorHeight: 32
    property int indicatorHorizontalPadding: 8
    property int indicatorLeftPadding: indicatorHorizontalPadding
    property int indicatorRightPadding: indicatorHorizontalPadding
    property int indicatorVerticalPadding: 8
    property int indicatorTopPadding: indicatorVerticalPadding
    property int indicatorBottomPadding: indicatorVerticalPadding
    property int contentItemWidth: 100
    property int contentItemHeight: 20
    property int contentItemVerticalPadding: 8
    property int contentItemHorizontalPadding: 8
    property int separatorWidth: 10
    property int separatorHeight: 10
    property Corvalite.StepperModel model
    property Component indicator: defaultIndicator
    property Component contentItem: defaultContentItem
    property Component separator: defaultSeparator
    property string elementRole: "element"
    property string previousRole: "previous"
    property string nextRole: "next"
    readonly property int _cellWidth: count > 0 ? Math.floor(width / count) : 0
    readonly property int _cellHeight: count > 0 ? Math.floor(height / count) : 0

    implicitWidth: vertical
        ? indicatorLeftPadding + indicatorWidth + indicatorRightPadding + contentItemWidth + contentItemHorizontalPadding
        : count * (contentItemWidth + 2 * contentItemHorizontalPadding)
    implicitHeight: vertical
        ? count * (indicatorTopPadding + indicatorHeight + indicatorBottomPadding + separatorHeight / 2)
        : indicatorTopPadding + indicatorHeight + indicatorBottomPadding + contentItemHeight
            + 2 * contentItemVerticalPadding

    // Hands the item each value it declares a property for.
    function pass(item, values) {
        if (!item)
            return
        for (const key of Object.keys(values)) {
            if (key in item)
                item[key] = values[key]
        }
    }

    // A loader that hands its item the values under the names the item declares.
    component Part: Loader {
        property var values: ({})

        onLoaded: root.pass(item, values)
        onValuesChanged: root.pass(item, values)
    }

    Repeater {
        model: root.count

        Item {
            readonly property var element: root.model.get(index)
            readonly property var values: ({ [root.elementRole]: element, index: index })

            x: root.vertical ? 0 : index * root._cellWidth
            y: root.vertical ? index * root._cellHeight : 0
            width: root.vertical ? root.width : root._cellWidth
            height: root.vertical ? root._cellHeight : root.height

            MouseArea {
                anchors.fill: parent
                enabled: root.clickable
                onClicked: root.currentIndex = index
            }

            Part {
                x: root.vertical ? root.indicatorLeftPadding : parent.width / 2 - root.indicatorWidth / 2
                y: root.vertical ? parent.height / 2 - root.indicatorHeight / 2 : root.indicatorTopPadding
                width: root.indicatorWidth
                height: root.indicatorHeight
                sourceComponent: root.indicator
                values: parent.values
            }

            Part {
                x: root.vertical ? root.indicatorLeftPadding + root.indicatorWidth + root.indicatorRightPadding
                    : parent.width / 2 - root.contentItemWidth / 2
                y: root.vertical ? parent.height / 2 - root.contentItemHeight / 2
                    : root.indicatorTopPadding + root.indicatorHeight + root.indicatorBottomPadding
                width: root.contentItemWidth
                height: root.contentItemHeight
                sourceComponent: root.contentItem
                values: parent.values
            }
        }
    }

    Repeater {
        model: Math.max(0, root.count - 1)

        Part {
            x: root.vertical ? root.indicatorLeftPadding + root.indicatorWidth / 2 - root.separatorWidth / 2
                : root._cellWidth / 2 + root.indicatorWidth / 2 + root.indicatorLeftPadding + index * root._cellWidth
            y: root.vertical ? root._cellHeight / 2 + root.indicatorHeight / 2 + root.indicatorTopPadding + index * root._cellHeight
                : root.indicatorTopPadding + root.indicatorHeight / 2 - root.separatorHeight / 2
            width: root.vertical ? root.separatorWidth
                : root._cellWidth - root.indicatorWidth - root.indicatorLeftPadding - root.indicatorRightPadding
            height: root.vertical ? root._cellHeight - root.indicatorHeight - root.indicatorTopPadding - root.indicatorBottomPadding
                : root.separatorHeight
            sourceComponent: root.separator
            values: ({ [root.previousRole]: root.model.get(index), [root.nextRole]: root.model.get(index + 1), index: index })
        }
    }

    Component {
        id: defaultIndicator

        Rectangle {
            property Corvalite.StepperElement element
            property int index: -1
            readonly property bool done: !!element && element.done

            radius: width / 2
            color: done && index <= root.currentIndex ? Corvalite.Style.accentColor : Corvalite.Style.dividersColor()

            Icon {
                anchors.centerIn: parent
                visible: parent.done
                icon: Corvalite.Icons.check
                color: Corvalite.Style.primaryTextColor()
            }

            LabelButton {
                anchors.centerIn: parent
                visible: !parent.done
                text: parent.index + 1
            }
        }
    }

    Component {
        id: defaultContentItem

        Label {
            property Corvalite.StepperElement element
            property int index: -1
            readonly property bool current: index === root.currentIndex

            text: element ? element.text : ""
            horizontalAlignment: root.vertical ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.bold: current
            color: current ? Corvalite.Style.accentColor : Corvalite.Style.primaryTextColor()
        }
    }

    Component {
        id: defaultSeparator

        Rectangle {
            implicitHeight: root.separatorHeight
            radius: root.separatorWidth
            color: Corvalite.Style.dividersColor()
        }
    }
}
