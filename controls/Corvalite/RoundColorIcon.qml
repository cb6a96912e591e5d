import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A ColorIcon in a round badge: accent-coloured while highlighted, or an accent plate with a
// contrasting icon in the filled-accent look (fill, highlighted and reverseHighlight).
ColorIcon {
    id: root

    property bool highlighted: true
    property bool reverseHighlight: false
    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    readonly property bool _accentPlate: enabled && highlighted && reverseHighlight
    readonly property bool _filledAccent: fill && _accentPlate
    readonly property color _plateColor: _accentPlate ? Corvalite.Style.accentColor
        : colorReversed ? Corvalite.Style.disabledDividersColorReversed() : Corvalite.Style.disabledDividersColor()

    iconSize: Corvalite.Style.roundIcon.iconWidth
    roundSize: Corvalite.Style.roundIcon.size
    roundOpacity: !_filledAccent
    color: {
        if (!enabled)
            return colorReversed ? Corvalite.Style.disabledTextColorReversed() : Corvalite.Style.disabledTextColor()
        if (_filledAccent) {
            return Corvalite.Style.shouldReverseForegroundOnAccent ? Corvalite.Style.primaryTextColorReversed()
                : Corvalite.Style.primaryTextColor()
        }
        return highlighted ? Corvalite.Style.accentColor : Corvalite.Style.primaryTextColor()
    }
    roundColor: fill ? _plateColor : "transparent"
    roundBorderColor: outlined ? _plateColor : "transparent"
}
