pragma Singleton
import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// The layout metrics of the logged-in user's theme (or the defaults without a user) and the
// colours of areas, fields and dialogs from the current colour theme.
QtObject {
    objectName: "themeStore"

    readonly property QtObject user: Station.user
    readonly property Tesmir.UserTheme defaultTheme: Tesmir.UserTheme {}
    readonly property QtObject theme: user && user.theme ? user.theme : defaultTheme

    readonly property int areaPadding: theme.areaPadding
    readonly property int areaRadius: theme.areaRadius
    readonly property bool areaOutlined: theme.areaOutlined
    readonly property real areaHorizontalSnapSize: theme.areaHorizontalSnapSize
    readonly property real areaVerticalSnapSize: theme.areaVerticalSnapSize
    readonly property int areaMinStepsToSplit: theme.areaMinStepsToSplit
    // The smallest area a vertical or horizontal cut may split, as fractions of the page.
    readonly property real areaMinSplitWidth: areaHorizontalSnapSize * areaMinStepsToSplit
    readonly property real areaMinSplitHeight: areaVerticalSnapSize * areaMinStepsToSplit

    // A colour of the current colour theme; none once the window that installed the themes is gone.
    function _color(role) {
        return C.Style.colorTheme ? C.Style.colorTheme[role] : "transparent"
    }

    readonly property color areaCardColorOutline: _color("background")
    readonly property color areaCardColor: _color("background2")
    readonly property color propertyFieldColor: _color("background8")
    readonly property color propertyFieldOutlineColor: _color("disabledText")
    readonly property color propertyFieldOutlineHighlightedColor: _color("accent")
    readonly property color backgroundColor: _color("background0")
    readonly property color areaViewBackgroundColor: _color("background0")
    readonly property color areaViewColor: _color("background2")
    readonly property color areaViewOutlineColor: _color("background24")
    readonly property color dialogButtonBoxColor: _color("background2")
    readonly property color dialogColor: _color("background24")
    readonly property color dropShadowColor: Qt.rgba(0, 0, 0, 0.25)
    readonly property int showExplorerBottonMargin: C.Style.largeSpacing

    // A horizontal split cuts across the area's height (a fraction of the page), a vertical one
    // across its width; each half keeps at least the minimum steps of the snap size.
    function isAreaSplitAllow(area, horizontal) {
        if (!area)
            return false
        return horizontal ? area.height >= areaMinSplitHeight : area.width >= areaMinSplitWidth
    }

    function isAreaSplitHorizontalAllow(area) {
        return isAreaSplitAllow(area, true)
    }

    function isAreaSplitVerticalAllow(area) {
        return isAreaSplitAllow(area, false)
    }
}
