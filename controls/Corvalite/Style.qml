pragma Singleton
import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The look of every control: the theme switch, the dense metric set, the colours, the type scale
// and the metric group of each control. A metric written `dense ? a : b` has its dense value first.
Corvalite.Theme {
    id: style

    enum Theme { Light, Dark }
    enum RippleBackground { Background, Primary, Accent, AccentLight }
    enum Position {
        TopLeft, TopStart, Top, TopEnd, TopRight, RightStart, Right, RightEnd, BottomRight, BottomEnd, Bottom,
        BottomStart, BottomLeft, LeftEnd, Left, LeftStart, Center
    }
    enum FabType { Default, Mini, Extended }
    enum DelegateType { Default = 0, Overline = 1, Icon = 2, Round = 3, RoundIcon = 3, Square = 4, Large = 5 }

    dark: theme === Style.Theme.Dark
    textTheme: Corvalite.TextTheme {}
    darkColorTheme: Corvalite.ColorTheme {
        dark: true
        primary: Corvalite.Colors.indigo500
        onPrimaryText: Corvalite.Colors.white
        accent: Corvalite.Colors.amber500
        onAccentText: Corvalite.Colors.white
        background: "#121212"
        toolTip: "#F0F0F0"
    }
    lightColorTheme: Corvalite.ColorTheme {
        dark: false
        primary: Corvalite.Colors.purple500
        onPrimaryText: Corvalite.Colors.white
        accent: Corvalite.Colors.amber500
        onAccentText: Corvalite.Colors.white
        background: "#FFFFFF"
        toolTip: "#323232"
    }

    // Switches and flags
    property int theme: Style.Theme.Dark
    property bool dense: false
    readonly property bool isDark: theme === Style.Theme.Dark
    property bool usePixelSize: true
    property bool foregroundReversedOnPrimaryLight: true
    property bool foregroundReversedOnPrimaryDark: false
    property bool rippleReversedOnPrimaryLight: true
    property bool rippleReversedOnPrimaryDark: false
    property bool foregroundReversedOnAccentLight: true
    property bool foregroundReversedOnAccentDark: false
    property bool preferAccentOnPrimaryLight: false
    property bool preferAccentOnPrimaryDark: true
    readonly property bool shouldReverseForegroundOnPrimary:
        isDark ? foregroundReversedOnPrimaryDark : foregroundReversedOnPrimaryLight
    readonly property bool shouldReverseRippleOnPrimary: isDark ? rippleReversedOnPrimaryDark : rippleReversedOnPrimaryLight
    readonly property bool shouldReverseForegroundOnAccent:
        isDark ? foregroundReversedOnAccentDark : foregroundReversedOnAccentLight
    readonly property bool preferAccentOnPrimary: isDark ? preferAccentOnPrimaryDark : preferAccentOnPrimaryLight

    // General spacing and icon sizes
    readonly property int smallSpacing: dense ? 6 : 8
    readonly property int largeSpacing: dense ? 12 : 16
    readonly property int smallIcon: dense ? 20 : 24
    readonly property int mediumIcon: dense ? 28 : 32
    readonly property int largeIcon: dense ? 36 : 40

    // Legacy base colours
    property color primaryColorLight: "white"
    property color primaryColorDark: "#202225"
    property color accentColorLight: "#FFC107"
    property color accentColorDark: "#FFB835"
    property color backgroundColorLight: "#FFFFFF"
    property color backgroundColorDark: "#2F3136"
    property color foregroundColorLight: "#000000"
    property color foregroundColorDark: "#FFFFFF"
    readonly property color primaryColor: isDark ? primaryColorDark : primaryColorLight
    readonly property color accentColor: isDark ? accentColorDark : accentColorLight
    readonly property color backgroundColor: isDark ? backgroundColorDark : backgroundColorLight
    readonly property color foregroundColor: isDark ? foregroundColorDark : foregroundColorLight
    readonly property color textColorLight: foregroundColorLight
    readonly property color textColorDark: foregroundColorDark
    readonly property color textColor: isDark ? textColorDark : textColorLight
    property color errorColor: "#f44336"

    // Named hues, the 500 shades of the palette
    readonly property color blueGrey: "#607D8B"
    readonly property color grey: "#9E9E9E"
    readonly property color brown: "#795548"
    readonly property color deepOrange: "#FF5722"
    readonly property color orange: "#FF9800"
    readonly property color amber: "#FFC107"
    readonly property color yellow: "#FFEB3B"
    readonly property color lime: "#CDDC39"
    readonly property color green: "#4CAF50"
    readonly property color teal: "#009688"
    readonly property color cyan: "#00BCD4"
    readonly property color lightBlue: "#03A9F4"
    readonly property color blue: "#2196F3"
    readonly property color indigo: "#3F51B5"
    readonly property color deepPurple: "#673AB7"
    readonly property color purple: "#9C27B0"
    readonly property color pink: "#E91E63"
    readonly property color red: "#f44336"

    // Text colours: the theme's text colour at the role's ratio (the error role in the error colour)
    property real primaryTextColorRatioLight: 0.87
    property real primaryTextColorRatioDark: 1.0
    property real displayTextColorRatioLight: 0.65
    property real displayTextColorRatioDark: 0.70
    property real secondaryTextColorRatioLight: 0.54
    property real secondaryTextColorRatioDark: 0.70
    property real disabledTextColorRatioLight: 0.38
    property real disabledTextColorRatioDark: 0.50
    property real hintTextColorRatioLight: 0.38
    property real hintTextColorRatioDark: 0.50
    property real iconColorRatioLight: 0.38
    property real iconColorRatioDark: 0.50
    property real helperTextColorRatioLight: 0.38
    property real helperTextColorRatioDark: 0.50
    property real dividersColorRatioLight: 0.23
    property real dividersColorRatioDark: 0.20
    property real disabledDividersColorRatioLight: 0.12
    property real disabledDividersColorRatioDark: 0.12
    property real errorTextColorRatioLight: 1.0
    property real errorTextColorRatioDark: 1.0

    readonly property color primaryTextColorLight: withAlpha(textColorLight, primaryTextColorRatioLight)
    readonly property color primaryTextColorDark: withAlpha(textColorDark, primaryTextColorRatioDark)
    readonly property color displayTextColorLight: withAlpha(textColorLight, displayTextColorRatioLight)
    readonly property color displayTextColorDark: withAlpha(textColorDark, displayTextColorRatioDark)
    readonly property color secondaryTextColorLight: withAlpha(textColorLight, secondaryTextColorRatioLight)
    readonly property color secondaryTextColorDark: withAlpha(textColorDark, secondaryTextColorRatioDark)
    readonly property color disabledTextColorLight: withAlpha(textColorLight, disabledTextColorRatioLight)
    readonly property color disabledTextColorDark: withAlpha(textColorDark, disabledTextColorRatioDark)
    readonly property color hintTextColorLight: withAlpha(textColorLight, hintTextColorRatioLight)
    readonly property color hintTextColorDark: withAlpha(textColorDark, hintTextColorRatioDark)
    readonly property color iconColorLight: withAlpha(textColorLight, iconColorRatioLight)
    readonly property color iconColorDark: withAlpha(textColorDark, iconColorRatioDark)
    readonly property color helperTextColorLight: withAlpha(textColorLight, helperTextColorRatioLight)
    readonly property color helperTextColorDark: withAlpha(textColorDark, helperTextColorRatioDark)
    readonly property color dividersColorLight: withAlpha(textColorLight, dividersColorRatioLight)
    readonly property color dividersColorDark: withAlpha(textColorDark, dividersColorRatioDark)
    readonly property color disabledDividersColorLight: withAlpha(textColorLight, disabledDividersColorRatioLight)
    readonly property color disabledDividersColorDark: withAlpha(textColorDark, disabledDividersColorRatioDark)
    readonly property color errorTextColorLight: withAlpha(errorColor, errorTextColorRatioLight)
    readonly property color errorTextColorDark: withAlpha(errorColor, errorTextColorRatioDark)

    // Surface colours
    readonly property color appBarColor: primaryColor
    readonly property color dialogColor: Qt.lighter(backgroundColor, 1.375)
    readonly property color cardColor: isDark ? Qt.lighter(backgroundColor, 1.375) : backgroundColor
    readonly property color cardBackgroundColor: isDark ? backgroundColor : Qt.darker(backgroundColor, 1.25)
    readonly property color paneColor: Qt.lighter(backgroundColor, 1.375)
    readonly property color overlayColor: withAlpha(backgroundColorDark, 0.6)
    property color snackbarColorLight: "#323232"
    property color snackbarColorDark: "#F0F0F0"
    readonly property color snackbarTextColorLight: withAlpha(textColorDark, primaryTextColorRatioLight)
    readonly property color snackbarTextColorDark: primaryTextColorLight
    readonly property color buttonColor: primaryColor
    readonly property color buttonAccentColor: accentColor
    readonly property color buttonDisabledColor: isDark ? Qt.lighter(paneColor, 1.1) : Qt.darker(paneColor, 1.12)
    readonly property color buttonTextColor: primaryTextColorDark
    readonly property color buttonOutlinedColor: "#1E000000"
    property color rippleColorLight: "#20FFFFFF"
    property color rippleColorDark: "#0C000000"
    readonly property color rippleColorTheme: isDark ? rippleColorLight : rippleColorDark
    readonly property color rippleColorThemeReversed: isDark ? rippleColorDark : rippleColorLight

    // Legacy type scale (the controls take their fonts from textTheme)
    property string fontFamily: "Roboto"
    readonly property string display3FontFamily: fontFamily
    readonly property string display3FontStyleName: "Regular"
    readonly property real display3FontPointSize: dense ? 37.5 : 42
    readonly property int display3FontPixelSize: dense ? 50 : 56
    readonly property string display2FontFamily: fontFamily
    readonly property string display2FontStyleName: "Regular"
    readonly property real display2FontPointSize: dense ? 30 : 33.75
    readonly property int display2FontPixelSize: dense ? 42 : 45
    readonly property string display1FontFamily: fontFamily
    readonly property string display1FontStyleName: "Regular"
    readonly property real display1FontPointSize: dense ? 23.25 : 25.5
    readonly property int display1FontPixelSize: dense ? 32 : 34
    readonly property string headingFontFamily: fontFamily
    readonly property string headingFontStyleName: "Regular"
    readonly property real headingFontPointSize: dense ? 16.5 : 18
    readonly property int headingFontPixelSize: dense ? 22 : 24
    readonly property string titleFontFamily: fontFamily
    readonly property string titleFontStyleName: "Medium"
    readonly property real titleFontPointSize: dense ? 13.5 : 15
    readonly property int titleFontPixelSize: dense ? 19 : 20
    readonly property string subHeadingFontFamily: fontFamily
    readonly property string subHeadingFontStyleName: "Regular"
    readonly property real subHeadingFontPointSize: dense ? 10.5 : 12
    readonly property int subHeadingFontPixelSize: dense ? 15 : 16
    readonly property string listTextFontFamily: fontFamily
    readonly property string listTextFontStyleName: "Regular"
    readonly property real listTextFontPointSize: dense ? 10.5 : 12
    readonly property int listTextFontPixelSize: dense ? 15 : 16
    readonly property string listSecTextFontFamily: fontFamily
    readonly property string listSecTextFontStyleName: "Regular"
    readonly property real listSecTextFontPointSize: dense ? 9 : 10.5
    readonly property int listSecTextFontPixelSize: dense ? 13 : 14
    readonly property string overlineFontFamily: fontFamily
    readonly property string overlineFontStyleName: "Medium"
    readonly property real overlineFontPointSize: dense ? 7.5 : 8.5
    readonly property int overlineFontPixelSize: dense ? 10 : 11
    readonly property string body2FontFamily: fontFamily
    readonly property string body2FontStyleName: "Medium"
    readonly property real body2FontPointSize: dense ? 9 : 10.5
    readonly property int body2FontPixelSize: dense ? 13 : 14
    readonly property string body1FontFamily: fontFamily
    readonly property string body1FontStyleName: "Regular"
    readonly property real body1FontPointSize: dense ? 9 : 10.5
    readonly property int body1FontPixelSize: dense ? 13 : 14
    readonly property string captionFontFamily: fontFamily
    readonly property string captionFontStyleName: "Regular"
    readonly property real captionFontPointSize: dense ? 8 : 9
    readonly property int captionFontPixelSize: dense ? 11 : 12
    readonly property string hintFontFamily: fontFamily
    readonly property string hintFontStyleName: "Regular"
    readonly property real hintFontPointSize: dense ? 7.5 : 8.5
    readonly property int hintFontPixelSize: dense ? 10 : 11
    readonly property string buttonFontFamily: fontFamily
    readonly property string buttonFontStyleName: "Medium"
    readonly property real buttonFontPointSize: dense ? 9 : 11
    readonly property int buttonFontPixelSize: dense ? 13 : 14
    readonly property string menuFontFamily: fontFamily
    readonly property string menuFontStyleName: "Regular"
    readonly property real menuFontPointSize: dense ? 10.5 : 12
    readonly property int menuFontPixelSize: dense ? 13 : 14
    readonly property string menuHintFontFamily: fontFamily
    readonly property string menuHintFontStyleName: "Medium"
    readonly property real menuHintFontPointSize: dense ? 9 : 10.5
    readonly property int menuHintFontPixelSize: dense ? 11 : 12

    // Metric groups
    readonly property QtObject rawButton: QtObject {
        readonly property int minWidth: style.dense ? 52 : 64
        readonly property int minHeight: style.dense ? 24 : 36
        readonly property int padding: style.dense ? 7 : 16
        readonly property int iconPadding: style.dense ? 6 : 12
        readonly property int spacing: style.dense ? 4 : 8
        readonly property int iconWidth: style.dense ? 14 : 18
        readonly property int cornerRadius: style.dense ? 2 : 4
        readonly property int defaultElevation: 2
        readonly property int flatElevation: 0
        readonly property int defaultPressedElevation: style.dense ? 6 : 8
        readonly property int flatPressedElevation: style.dense ? 1 : 2
        readonly property int topInset: style.dense ? 4 : 6
        readonly property int bottomInset: style.dense ? 4 : 6
        readonly property int leftInset: style.dense ? 2 : 4
        readonly property int rightInset: style.dense ? 2 : 4
        readonly property int outlinedWidth: 1
        readonly property int outlinedFocusWidth: style.dense ? 1 : 2
    }

    readonly property QtObject fab: QtObject {
        readonly property int minWidth: style.dense ? 44 : 56
        readonly property int minWidthMini: style.dense ? 32 : 40
        readonly property int minWidthExtended: style.dense ? 52 : 64
        readonly property int minHeightExtended: minWidth
        readonly property int flatInset: style.dense ? 2 : 4
        readonly property int flatInsetNoClip: style.dense ? 5 : 10
        readonly property int padding: style.dense ? 8 : 16
        readonly property int paddingMini: style.dense ? 4 : 8
        readonly property int iconPadding: style.dense ? 8 : 12
        readonly property int textPadding: style.dense ? 12 : 20
        readonly property int spacing: style.dense ? 8 : 12
        readonly property int iconWidth: style.dense ? 18 : 24
        readonly property int elevation: style.dense ? 4 : 6
        readonly property int pressedElevation: style.dense ? 10 : 12
        readonly property int anchorsOffset: style.dense ? 10 : 16
    }

    readonly property QtObject toolbar: QtObject {
        readonly property int implicitHeight: style.dense ? 38 : 48
        readonly property int elevation: style.dense ? 3 : 4
    }

    readonly property QtObject toolButton: QtObject {
        readonly property int minWidth: style.dense ? 28 : 36
        readonly property int minHeight: style.dense ? 28 : 36
        readonly property int appBarButtonWidth: style.dense ? 24 : 30
        readonly property int appBarButtonHeight: style.dense ? 24 : 30
        readonly property int padding: style.dense ? 7 : 9
        readonly property int spacing: style.dense ? 8 : 12
        readonly property int iconWidth: style.dense ? 18 : 24
        readonly property int topInset: style.dense ? 2 : 6
        readonly property int bottomInset: style.dense ? 2 : 6
        readonly property int leftInset: style.dense ? 1 : 2
        readonly property int rightInset: style.dense ? 1 : 2
        readonly property int elevation: 0
        readonly property int pressedElevation: 0
        readonly property int separatorLargePadding: style.dense ? 3 : 6
        readonly property int separatorSmallPadding: style.dense ? 2 : 5
        readonly property int separatorImplicitWidth: style.dense ? 24 : 38
    }

    readonly property QtObject tabBar: QtObject {
        readonly property int elevation: 10
        readonly property int highlightHeight: 2
        readonly property int minHeight: style.dense ? 38 : 48
        readonly property int minLeftWidth: style.dense ? 40 : 52
        readonly property int minTabWidth: style.dense ? 96 : 127
        readonly property int maxTabWidth: style.dense ? 200 : 360
    }

    readonly property QtObject tabButton: QtObject {
        readonly property int minWidth: style.dense ? 70 : 90
        readonly property int minHeight: style.dense ? 30 : 48
        readonly property int minHeightWithIcon: style.dense ? 50 : 72
        readonly property int minHeightWithSmallIcon: style.dense ? 42 : 48
        readonly property int padding: style.dense ? 8 : 16
        readonly property int spacing: style.dense ? 3 : 6
        readonly property int smallSpacing: style.dense ? 2 : 3
        readonly property int spacingVertical: style.dense ? 12 : 15
        readonly property int smallSpacingVertical: style.dense ? 11 : 14
        readonly property int topPadding: style.dense ? 6 : 12
        readonly property int smallTopPadding: style.dense ? 3 : 6
        readonly property int iconPadding: style.dense ? 6 : 12
        readonly property int iconWidth: style.dense ? 18 : 24
        readonly property int topInset: 0
        readonly property int bottomInset: 0
        readonly property int leftInset: 0
        readonly property int rightInset: 0
    }

    // List rows: sizes by delegate type and number of text lines (1 to 3)
    readonly property QtObject delegate: QtObject {
        readonly property int implicitWidth: style.dense ? 160 : 200
        readonly property int iconWidth: style.dense ? 20 : 24
        readonly property int indicatorPadding: style.dense ? 12 : 16

        function metric(normal, dense) { return style.dense ? dense : normal }
        function isIconLike(type) {
            return type === Style.DelegateType.Icon || type === Style.DelegateType.Round
                || type === Style.DelegateType.Square || type === Style.DelegateType.Large
        }

        function implicitHeight(type, lines) {
            if (lines === 3)
                return metric(88, 70)
            const two = lines === 2
            switch (type) {
            case Style.DelegateType.Overline: return two ? metric(88, 70) : metric(64, 52)
            case Style.DelegateType.Icon:
            case Style.DelegateType.Round: return two ? metric(72, 62) : metric(56, 44)
            case Style.DelegateType.Square:
            case Style.DelegateType.Large: return two ? metric(72, 62) : metric(72, 58)
            default: return two ? metric(64, 52) : metric(48, 38)
            }
        }
        function topPadding(type, lines) {
            const rows = {
                [Style.DelegateType.Icon]: [metric(16, 12), metric(24, 20), metric(16, 12)],
                [Style.DelegateType.Round]: [metric(8, 6), metric(16, 12), metric(16, 12)],
                [Style.DelegateType.Square]: [metric(8, 7), metric(8, 9), metric(16, 12)],
                [Style.DelegateType.Large]: [metric(8, 7), metric(8, 9), metric(16, 12)]
            }
            const row = rows[type]
            if (!row)
                return 0
            return row[lines === 2 ? 1 : lines === 3 ? 2 : 0]
        }
        function spacing(type, lines) {
            switch (type) {
            case Style.DelegateType.Icon: return metric(32, 26)
            case Style.DelegateType.Round:
            case Style.DelegateType.Square: return metric(16, 12)
            case Style.DelegateType.Large: return lines === 3 ? metric(20, 16) : metric(16, 12)
            default: return 0
            }
        }
        function leftPadding(type, lines) { return type === Style.DelegateType.Large ? 0 : metric(16, 12) }
        function rightPadding(type, lines) { return metric(16, 12) }
        function baselineOffsetText(type, lines) {
            if (type === Style.DelegateType.Overline)
                return metric(48, 38)
            if (lines === 2)
                return isIconLike(type) ? metric(32, 26) : metric(28, 22)
            return lines >= 3 ? metric(28, 22) : 0
        }
        function baselineOffsetSecText(type, lines) {
            if (type === Style.DelegateType.Overline)
                return metric(70, 53)
            if (lines === 2)
                return isIconLike(type) ? metric(52, 42) : metric(48, 38)
            return lines >= 3 ? metric(48, 38) : 0
        }
        function baselineOffsetOverline(lines) { return metric(28, 20) }
        function squareWidth(large) { return large ? metric(56, 44) : metric(40, 32) }
        function roundWidth(large) { return squareWidth(large) }
        function largeWidth() { return metric(100, 80) }
        function largeHeight(lines) { return metric(56, 44) }
    }

    readonly property QtObject debug: QtObject {
        property bool drawDebugButton: false
        property bool drawDebugIconLabel: false
        property bool drawDebugDelegate: false
    }

    readonly property QtObject switchIndicator: QtObject {
        readonly property int implicitWidth: style.dense ? 30 : 38
        readonly property int implicitHeight: style.dense ? 26 : 32
        readonly property int trackHeight: style.dense ? 12 : 14
        readonly property int handleRadius: style.dense ? 16 : 20
        readonly property color switchCheckedTrackColor: style.withAlpha(style.accentColor, 0.5)
        readonly property color switchUncheckedTrackColor: style.dividersColor()
        readonly property color switchDisabledTrackColor: style.disabledDividersColor()
        readonly property color switchCheckedHandleColor: style.accentColor
        readonly property color switchUncheckedHandleColor:
            style.isDark ? style.secondaryTextColorDark : style.primaryTextColorDark
        readonly property color switchDisabledHandleColor:
            Qt.darker(switchUncheckedHandleColor, style.isDark ? 1.6 : 1.25)
    }

    readonly property QtObject radioIndicator: QtObject {
        readonly property int implicitWidth: style.dense ? 16 : 20
        readonly property int implicitHeight: style.dense ? 16 : 20
    }

    readonly property QtObject checkIndicator: QtObject {
        readonly property int implicitWidth: style.dense ? 16 : 18
        readonly property int implicitHeight: style.dense ? 16 : 18
        readonly property int iconWidth: style.dense ? 16 : 19
        readonly property int radius: 2
        readonly property int partiallyCheckedWidth: style.dense ? 10 : 12
        readonly property int partiallyCheckedHeight: style.dense ? 2 : 3
    }

    readonly property QtObject switchButton: QtObject {
        readonly property int horizontalPadding: style.dense ? 6 : 8
        readonly property int verticalPadding: style.dense ? 4 : 8
        readonly property int spacing: style.dense ? 8 : 12
        readonly property int rippleWidth: style.dense ? 24 : 28
    }

    readonly property QtObject checkButton: QtObject {
        readonly property int horizontalPadding: style.dense ? 6 : 8
        readonly property int verticalPadding: style.dense ? 6 : 14
        readonly property int spacing: style.dense ? 8 : 12
        readonly property int rippleWidth: style.dense ? 24 : 28
    }

    readonly property QtObject radioButton: QtObject {
        readonly property int horizontalPadding: style.dense ? 6 : 8
        readonly property int verticalPadding: style.dense ? 6 : 14
        readonly property int spacing: style.dense ? 8 : 12
        readonly property int rippleWidth: style.dense ? 18 : 28
    }

    readonly property QtObject menu: QtObject {
        readonly property int elevation: style.dense ? 6 : 8
        readonly property int verticalPadding: style.dense ? 2 : 8
        readonly property int implicitHeight: style.dense ? 28 : 38
        readonly property int implicitWidth: style.dense ? 160 : 200
        readonly property int radius: 0
        readonly property int separatorWLargePadding: style.dense ? 28 : 40
        readonly property int separatorWSmallPadding: style.dense ? 4 : 8
        readonly property int separatorHSmallPadding: style.dense ? 2 : 4
        readonly property int separatorImplicitWidth: style.dense ? 150 : 200
    }

    readonly property QtObject menuBarItem: QtObject {
        readonly property int minWidth: style.dense ? 54 : 64
        readonly property int minHeight: style.dense ? 24 : 32
        readonly property int padding: style.dense ? 4 : 6
        readonly property int iconPadding: style.dense ? 2 : 4
        readonly property int spacing: style.dense ? 2 : 4
        readonly property int iconWidth: style.dense ? 14 : 18
        readonly property int cornerRadius: style.dense ? 2 : 4
        readonly property int topInset: style.dense ? 2 : 4
        readonly property int bottomInset: style.dense ? 2 : 4
        readonly property int leftInset: 0
        readonly property int rightInset: 0
    }

    readonly property QtObject menuItem: QtObject {
        readonly property int minWidth: style.dense ? 160 : 200
        readonly property int minHeight: style.dense ? 24 : 32
        readonly property int padding: style.dense ? 8 : 12
        readonly property int iconPadding: style.dense ? 8 : 12
        readonly property int spacing: style.dense ? 10 : 16
        readonly property int iconWidth: style.dense ? 14 : 18
        readonly property int cornerRadius: 0
        readonly property int shortcutImplicitWidth: style.dense ? 74 : 96
        readonly property int topInset: 0
        readonly property int bottomInset: 0
        readonly property int leftInset: style.dense ? 1 : 2
        readonly property int rightInset: style.dense ? 1 : 2
    }

    readonly property QtObject scroll: QtObject {
        readonly property int implicitWidth: style.dense ? 7 : 12
        readonly property int implicitWidthBackground: style.dense ? 7 : 12
        readonly property int implicitWidthInactive: style.dense ? 2 : 4
        readonly property int radius: style.dense ? 2 : 4
        readonly property int padding: 4
    }

    readonly property QtObject card: QtObject {
        readonly property int horizontalPadding: style.dense ? 12 : 16
        readonly property int verticalPadding: style.dense ? 6 : 8
        readonly property int radius: style.dense ? 3 : 4
        readonly property int defaultElevation: 1
        readonly property int activeElevation: style.dense ? 6 : 8
        readonly property int spacing: style.dense ? 4 : 6
        readonly property int roundImageSpacing: style.dense ? 12 : 16
        readonly property int roundImageSize: style.dense ? 32 : 40
        readonly property int mediaImplicitWidth: style.dense ? 276 : 344
        readonly property int mediaImplicitHeight: style.dense ? 156 : 194
    }

    readonly property QtObject banner: QtObject {
        readonly property int minimumWidth: style.dense ? 288 : 360
        readonly property int smallTextPadding: style.dense ? 28 : 36
        readonly property int smallTextPaddingDesktop: style.dense ? 72 : 90
        readonly property int mobileMaxWidth: style.dense ? 520 : 650
        readonly property int implicitHeight1Line: style.dense ? 44 : 54
        readonly property int implicitHeight2Line: style.dense ? 90 : 112
        readonly property int implicitHeightThumb: style.dense ? 96 : 120
        readonly property int implicitHeight1LineDesk: style.dense ? 42 : 52
        readonly property int implicitHeight2LineDesk: style.dense ? 58 : 72
        readonly property int implicitHeight3LineDesk: style.dense ? 72 : 90
    }

    readonly property QtObject roundIcon: QtObject {
        readonly property int size: style.dense ? 32 : 40
        readonly property int iconWidth: style.dense ? 18 : 24
    }

    readonly property QtObject snackbar: QtObject {
        readonly property int implicitWidth: style.dense ? 276 : 344
        readonly property int maximumWidth: style.dense ? 538 : 672
        readonly property int implicitHeight: style.dense ? 38 : 48
        readonly property int implicitHeight2: style.dense ? 54 : 68
        readonly property int radius: style.dense ? 3 : 4
        readonly property int elevation: 6
        readonly property int shortDisplayTime: 2000
        readonly property int longDisplayTime: 5000
    }

    readonly property QtObject textField: QtObject {
        readonly property int cursorWidth: 2
        readonly property int implicitWidth: style.dense ? 96 : 120
        readonly property int horizontalPadding: 0
        readonly property int leadingSpacing: style.dense ? 12 : 16
        readonly property int textSpacing: style.dense ? 2 : 4
        readonly property int topPadding: style.dense ? 6 : 8
        readonly property int topPaddingTitle: style.dense ? 18 : 22
        readonly property int topPaddingTitleOffset: style.dense ? 2 : 4
        readonly property int bottomPadding: style.dense ? 8 : 10
        readonly property int bottomPaddingHint: style.dense ? 24 : 28
        readonly property int bottomPaddingHintOffset: style.dense ? 2 : 4
        readonly property int iconSize: style.dense ? 20 : 24
        readonly property int iconWidth: style.dense ? 32 : 40
        readonly property int backgroundBorderHeight: 2
        readonly property int backgroundVerticalOffset: style.dense ? 6 : 8
    }

    readonly property QtObject dialog: QtObject {
        readonly property int spacing: 0
        readonly property int padding: style.dense ? 2 : 4
        readonly property int buttonRectImplicitHeight: style.dense ? 42 : 52
        readonly property int radius: style.dense ? 2 : 4
        readonly property int horizontalPadding: style.dense ? 18 : 24
        readonly property int topPadding: style.dense ? 16 : 20
        readonly property int elevation: style.dense ? 18 : 24
        readonly property int implicitWidth: style.dense ? 224 : 280
        readonly property int maxHeight: 500
        readonly property int indicatorSpacing: style.dense ? 18 : 24
    }

    readonly property QtObject toolTip: QtObject {
        readonly property int implicitHeight: style.dense ? 24 : 32
        readonly property int radius: style.dense ? 2 : 4
        readonly property real opacity: 0.9
        readonly property int padding: style.dense ? 8 : 16
    }

    readonly property QtObject slider: QtObject {
        readonly property int implicitWidth: style.dense ? 180 : 200
        readonly property int implicitHeight: style.dense ? 34 : 48
        readonly property int padding: style.dense ? 6 : 8
    }

    // `color` with its own RGB and the given alpha.
    function withAlpha(color, alpha) { return Qt.rgba(color.r, color.g, color.b, alpha) }

    // The colour of each text role in the current theme, and in the other one (Reversed).
    function primaryTextColor() { return isDark ? primaryTextColorDark : primaryTextColorLight }
    function displayTextColor() { return isDark ? displayTextColorDark : displayTextColorLight }
    function secondaryTextColor() { return isDark ? secondaryTextColorDark : secondaryTextColorLight }
    function disabledTextColor() { return isDark ? disabledTextColorDark : disabledTextColorLight }
    function hintTextColor() { return isDark ? hintTextColorDark : hintTextColorLight }
    function iconColor() { return isDark ? iconColorDark : iconColorLight }
    function helperTextColor() { return isDark ? helperTextColorDark : helperTextColorLight }
    function dividersColor() { return isDark ? dividersColorDark : dividersColorLight }
    function disabledDividersColor() { return isDark ? disabledDividersColorDark : disabledDividersColorLight }
    function errorTextColor() { return isDark ? errorTextColorDark : errorTextColorLight }
    function primaryTextColorReversed() { return isDark ? primaryTextColorLight : primaryTextColorDark }
    function displayTextColorReversed() { return isDark ? displayTextColorLight : displayTextColorDark }
    function secondaryTextColorReversed() { return isDark ? secondaryTextColorLight : secondaryTextColorDark }
    function disabledTextColorReversed() { return isDark ? disabledTextColorLight : disabledTextColorDark }
    function hintTextColorReversed() { return isDark ? hintTextColorLight : hintTextColorDark }
    function iconColorReversed() { return isDark ? iconColorLight : iconColorDark }
    function helperTextColorReversed() { return isDark ? helperTextColorLight : helperTextColorDark }
    function dividersColorReversed() { return isDark ? dividersColorLight : dividersColorDark }
    function disabledDividersColorReversed() { return isDark ? disabledDividersColorLight : disabledDividersColorDark }
    function errorTextColorReversed() { return isDark ? errorTextColorLight : errorTextColorDark }

    function snackbarColor() { return isDark ? snackbarColorDark : snackbarColorLight }
    function snackbarRippleColor() { return isDark ? rippleColorDark : rippleColorLight }
    function snackbarTextColor() { return isDark ? snackbarTextColorDark : snackbarTextColorLight }

    function rippleColor(rippleBackground) {
        switch (rippleBackground) {
        case Style.RippleBackground.Background: return isDark ? rippleColorLight : rippleColorDark
        case Style.RippleBackground.Primary: return shouldReverseRippleOnPrimary ? rippleColorThemeReversed : rippleColorTheme
        case Style.RippleBackground.AccentLight: return withAlpha(accentColor, 0.2)
        default: return rippleColorLight
        }
    }
}
