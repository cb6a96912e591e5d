import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// An item of a Menu: an icon (the check mark while checked) and its text, the native text of its
// action's shortcut at the trailing edge and an arrow for a sub-menu; a long text is elided
// before them.
T.MenuItem {
    id: control

    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property color foregroundColor: enabled
        ? (colorReversed ? Corvalite.Style.primaryTextColorReversed() : Corvalite.Style.primaryTextColor())
        : (colorReversed ? Corvalite.Style.hintTextColorReversed() : Corvalite.Style.hintTextColor())
    property color backgroundColor: "transparent"
    property color rippleColor: Corvalite.Style.rippleColor(onPrimary ? Corvalite.Style.RippleBackground.Primary
        : Corvalite.Style.RippleBackground.Background)
    property real radius: Corvalite.Style.menuItem.cornerRadius
    property QtObject checkedIcon: QtObject {
        readonly property int width: Corvalite.Style.menuItem.iconWidth
        readonly property int height: Corvalite.Style.menuItem.iconWidth
        readonly property color color: control.foregroundColor
        readonly property url source: Corvalite.Icons.check
    }
    property QtObject radioIcon: QtObject {
        readonly property int width: Corvalite.Style.menuItem.iconWidth
        readonly property int height: Corvalite.Style.menuItem.iconWidth
        readonly property color color: control.foregroundColor
        readonly property url source: control.checked ? Corvalite.Icons.radioboxMarked : Corvalite.Icons.radioboxBlank
    }
    property bool clipRipple: true
    property bool forceRipple: false
    property real backgroundImplicitWidth: Corvalite.Style.menuItem.minWidth
    property real backgroundImplicitHeight: Corvalite.Style.menuItem.minHeight
    property bool drawline: Corvalite.Style.debug.drawDebugButton
    readonly property bool _iconSet: icon.source.toString() !== ""
    // Room kept free on the trailing side for the shortcut text and the sub-menu arrow.
    readonly property real _trailingRoom: (indicator && indicator.visible ? indicator.width + spacing : 0)
        + (arrow && arrow.visible ? arrow.width + spacing : 0)

    width: parent ? parent.width : 100
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)

    display: T.AbstractButton.TextBesideIcon
    topInset: Corvalite.Style.menuItem.topInset
    bottomInset: Corvalite.Style.menuItem.bottomInset
    leftInset: Corvalite.Style.menuItem.leftInset
    rightInset: Corvalite.Style.menuItem.rightInset
    leftPadding: ((_iconSet && !mirrored) || text === "" ? Corvalite.Style.menuItem.iconPadding
        : Corvalite.Style.menuItem.padding) + leftInset
    rightPadding: ((_iconSet && mirrored) || text === "" ? Corvalite.Style.menuItem.iconPadding
        : Corvalite.Style.menuItem.padding) + rightInset
    topPadding: 0
    bottomPadding: 0
    spacing: Corvalite.Style.menuItem.spacing
    font: Corvalite.Style.textTheme.body2
    icon.width: Corvalite.Style.menuItem.iconWidth
    icon.height: Corvalite.Style.menuItem.iconWidth
    icon.color: foregroundColor
    icon.source: checkable && checked ? Corvalite.Icons.check : ""

    indicator: LabelHint2 {
        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: Corvalite.Style.menuItem.shortcutImplicitWidth
        horizontalAlignment: control.mirrored ? Text.AlignRight : Text.AlignLeft
        text: shortcut.nativeText
        visible: control.action !== null && text !== ""

        // Only reads the key sequence: disabled, it never takes the key.
        Shortcut {
            id: shortcut
            enabled: false
            sequence: control.action ? control.action.shortcut : ""
        }

        DebugRectangle { anchors.fill: parent; visible: control.drawline; border.color: "violet" }
    }

    arrow: ColorIcon {
        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        iconSize: Corvalite.Style.menuItem.iconWidth
        source: Corvalite.Icons.menuRight
        mirror: control.mirrored
        color: control.foregroundColor
        visible: control.subMenu !== null
    }

    contentItem: Item {
        implicitWidth: label.implicitWidth + control._trailingRoom
        implicitHeight: label.implicitHeight

        MenuItemLabel {
            id: label
            x: control.mirrored ? control._trailingRoom : 0
            width: parent.width - control._trailingRoom
            height: parent.height
            horizontalAlignment: control.mirrored ? Qt.AlignRight : Qt.AlignLeft
            elide: Text.ElideRight
            control: control
        }
    }

    background: MenuItemBackground { control: control }

    DebugRectangle { anchors.fill: parent; visible: control.drawline; border.color: "pink" }
}
