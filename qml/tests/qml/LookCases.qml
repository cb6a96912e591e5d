import QtQuick 2.15
import QtTest 1.2
import Qt.labs.folderlistmodel 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores
import Tesmir.Theme 1.0 as TT
import "../shared"

// The application's look: colour and text themes, pictures, Utils and the catalogues.
TestCase {
    id: test
    name: "Look"
    // After the window shows, as the program's views run.
    when: windowShown
    width: 400
    height: 400
    visible: true

    Settle { id: settle }
    TT.DarkColorTheme { id: dark }
    TT.LightColorTheme { id: light }
    TT.TextTheme { id: textTheme }

    // One swatch per colour role of the current theme, 20 px wide each.
    Row {
        id: swatches
        y: 300
        Repeater {
            model: ["background", "primary", "onPrimaryText", "accent", "onAccentText", "toolTip"]
            Rectangle {
                width: 20
                height: 20
                color: C.Style.colorTheme[modelData]
            }
        }
    }

    FolderListModel {
        id: avatars
        folder: "qrc:/Tesmir/Avatar"
        nameFilters: ["*.svg"]
        showDirs: false
    }

    function installThemes() {
        C.Style.darkColorTheme = dark
        C.Style.lightColorTheme = light
        C.Style.textTheme = textTheme
    }

    function initTestCase() {
        installThemes()
    }

    function cleanup() {
        C.Style.theme = C.Style.Theme.Dark
        installThemes()
        fixture.reset()
    }

    // A main window installs the application's themes and takes them with it when it goes, as a
    // front end of its own replaces its window: the style goes on with its own (no control made
    // then reads null, any warning fails the case) and the next window's themes take over.
    function test_aSecondMainWindowsThemesTakeOver() {
        const mainStyle = Qt.createComponent("qrc:/Tesmir/MainStyle.qml")
        compare(mainStyle.status, Component.Ready, mainStyle.errorString())
        const label = "import QtQuick 2.15; import Tesmir.Views 1.0 as V; V.WarningLabel { text: \"Output\" }"
        for (const round of ["first window", "second window"]) {
            const style = mainStyle.createObject(test)
            verify(C.Style.textTheme.monoCaption !== undefined, round)
            const during = Qt.createQmlObject(label, test)
            compare(during.font.family, "Fira Code", round)
            during.destroy()
            style.destroy()
            tryVerify(() => C.Style.textTheme.monoCaption === undefined, 5000, round)
            verify(C.Style.colorTheme, round)
            compare(C.Style.colorTheme.background, "#121212")
            const after = Qt.createQmlObject(label, test)
            compare(after.font.family, "Roboto", round)
            after.destroy()
        }
    }

    function test_themeSwitchShowsEachThemesColours_data() {
        return [
            { tag: "dark", theme: C.Style.Theme.Dark,
              colours: ["#121212", "#3F51B5", "#FFFFFF", "#FFC107", "#FFFFFF", "#F0F0F0"] },
            // Dark text on the white primary surfaces, where white would not show.
            { tag: "light", theme: C.Style.Theme.Light,
              colours: ["#FFFFFF", "#FFFFFF", "#000000", "#E59700", "#FFFFFF", "#323232"] },
        ]
    }

    function test_themeSwitchShowsEachThemesColours(data) {
        tryVerify(() => windowShown)
        C.Style.theme = data.theme
        settle.laidOut(test, swatches)
        const image = Pixels.grab(swatches)
        Pixels.save(image, "front-end-theme-" + data.tag)
        for (let i = 0; i < data.colours.length; ++i)
            verify(Pixels.near(Pixels.at(image, 20 * i + 10, 10), data.colours[i], 2),
                   `${data.tag} swatch ${i}: ${Pixels.at(image, 20 * i + 10, 10)}`)
    }

    Text { id: sample; visible: false; text: "Tesmir 0123" }

    function test_textThemeResolvesItsFamilies_data() {
        return [
            { tag: "headline1", font: textTheme.headline1, family: "Space Grotesk", size: 105, weight: Font.Light, spacing: -1.5 },
            { tag: "headline6", font: textTheme.headline6, family: "Space Grotesk", size: 20, weight: Font.Bold, spacing: 0.15 },
            { tag: "subtitle2", font: textTheme.subtitle2, family: "Space Grotesk", size: 15, weight: Font.Medium, spacing: 0.1 },
            { tag: "body1", font: textTheme.body1, family: "Open Sans", size: 15, weight: Font.Medium, spacing: 0.25 },
            { tag: "button", font: textTheme.button, family: "Open Sans", size: 14, weight: Font.DemiBold, spacing: 0.1 },
            { tag: "overline", font: textTheme.overline, family: "Open Sans", size: 10, weight: Font.Bold, spacing: 1.5 },
            { tag: "hint2", font: textTheme.hint2, family: "Open Sans", size: 9, weight: Font.Normal, spacing: 0.5 },
            { tag: "monoHeading", font: textTheme.monoHeading, family: "Fira Code", size: 32, weight: Font.Medium, spacing: 0 },
            { tag: "monoTitle", font: textTheme.monoTitle, family: "Roboto Mono", size: 16, weight: Font.Black, spacing: 0 },
            { tag: "monoHint", font: textTheme.monoHint, family: "Fira Code", size: 10, weight: Font.Normal, spacing: 0 },
        ]
    }

    function test_textThemeResolvesItsFamilies(data) {
        sample.font = data.font
        compare(sample.fontInfo.family, data.family)
        compare(sample.font.pixelSize, data.size)
        compare(sample.font.weight, data.weight)
        // Spacing is kept in 64ths of a pixel.
        fuzzyCompare(sample.font.letterSpacing, data.spacing, 1 / 64)
        compare(sample.font.capitalization, data.tag === "overline" ? Font.AllUppercase : Font.MixedCase)
    }

    Repeater {
        id: pictures
        model: []
        AnimatedImage { source: modelData; playing: false }
    }

    function test_everyPictureLoads_data() {
        return [
            { tag: "Images", singleton: Tesmir.Images, folder: "Images", names: ["builtWithQt", "closeShow", "deleteShow",
              "information", "lumivex", "tesmirAppVariant", "tesmirAppVariant2", "tesmirApp", "tesmirShow",
              "brelvaneLogoBlanc", "brelvaneLogoNoir", "newShow", "onlineHelp", "openShow", "quitShow", "saveShowAs",
              "saveShow", "tutoCalibration", "userFeedback", "brelvaneTargetWhiteSmall", "brelvaneTargetBlackSmall"] },
            { tag: "Logos", singleton: Tesmir.Logos, folder: "Logos", names: ["admOscMinimal", "chamsysMinimal",
              "codaMinimal", "discord", "documentationMinimal", "ds100Minimal", "eosMinimal", "facebook",
              "grandma2Minimal", "grandma3Minimal", "tesmirMinimal", "tesmiroscMinimal", "lisaMinimal",
              "noModuleMinimal", "noTargetMinimal", "oscMinimal", "oscQueryMinimal", "psnMinimal", "smodeMinimal",
              "unknownScriptMinimal"] },
            { tag: "Mascot", singleton: Tesmir.Mascot, folder: "Mascot", names: ["angry", "away", "break_", "bug",
              "computer", "cooking", "doc", "documentation", "edit", "fatal", "help", "hot", "idea", "party",
              "pause", "sad", "search", "start", "support"] },
        ]
    }

    function test_everyPictureLoads(data) {
        const urls = data.names.map(name => data.singleton[name])
        for (let i = 0; i < urls.length; ++i)
            verify(urls[i].startsWith(`qrc:/Tesmir/${data.folder}/`), `${data.names[i]}: ${urls[i]}`)
        pictures.model = urls
        for (let i = 0; i < pictures.count; ++i) {
            const picture = pictures.itemAt(i)
            tryCompare(picture, "status", Image.Ready)
            verify(picture.implicitWidth > 0 && picture.implicitHeight > 0, urls[i])
        }
        compare(Tesmir.Mascot.break_, "qrc:/Tesmir/Mascot/break.svg")
        compare(Tesmir.Images.tutoCalibration, "qrc:/Tesmir/Images/tuto-calibration.gif")
        pictures.model = []
    }

    function test_calibrationTutorialIsAnimated() {
        pictures.model = [Tesmir.Images.tutoCalibration]
        tryCompare(pictures.itemAt(0), "status", Image.Ready)
        compare(pictures.itemAt(0).frameCount, 4)
        pictures.model = []
    }

    function test_seventyAvatars() {
        tryCompare(avatars, "status", FolderListModel.Ready)
        compare(avatars.count, 70)
        compare(avatars.get(0, "fileName"), "001-man.svg")
        compare(avatars.get(69, "fileName"), "070-man-15.svg")
        verify(avatars.get(33, "fileName").match(/^034-[a-z]+(-[0-9]+)?\.svg$/))
    }

    function test_formatBytes_data() {
        return [
            { tag: "581293", bytes: 581293, decimals: undefined, text: "567.67 KB" },
            { tag: "1024", bytes: 1024, decimals: undefined, text: "1 KB" },
            { tag: "1000", bytes: 1000, decimals: undefined, text: "1000 Bytes" },
            { tag: "0", bytes: 0, decimals: undefined, text: "0 Bytes" },
            { tag: "missing", bytes: undefined, decimals: undefined, text: "0 Bytes" },
            { tag: "1536 with 0 decimals", bytes: 1536, decimals: 0, text: "2 KB" },
            { tag: "1536 with -3 decimals", bytes: 1536, decimals: -3, text: "2 KB" },
            { tag: "1536", bytes: 1536, decimals: undefined, text: "1.5 KB" },
            { tag: "3 GB", bytes: 3 * 1024 * 1024 * 1024, decimals: undefined, text: "3 GB" },
            { tag: "decimals not a number", bytes: 2048, decimals: "many", text: "0 Bytes" },
        ]
    }

    function test_formatBytes(data) {
        compare(Tesmir.Utils.formatBytes(data.bytes, data.decimals), data.text)
    }

    function test_durations() {
        compare(C.DateFormat.msToString(581293), "09:41.293")
        compare(C.DateFormat.msToString(3723004), "1:02:03.004")
        compare(Tesmir.Utils.toolTipDelay, 500)
    }

    function test_positions_data() {
        return [
            { tag: "top", position: Tesmir.Position.Top, text: "Top", corvalite: C.Style.Position.Top },
            { tag: "left", position: Tesmir.Position.Left, text: "Left", corvalite: C.Style.Position.Left },
            { tag: "right", position: Tesmir.Position.Right, text: "Right", corvalite: C.Style.Position.Right },
            { tag: "bottom", position: Tesmir.Position.Bottom, text: "Bottom", corvalite: C.Style.Position.Bottom },
        ]
    }

    function test_positions(data) {
        compare(Tesmir.Utils.positionToString(data.position), data.text)
        compare(Tesmir.Utils.positionToCorvalitePosition(data.position), data.corvalite)
    }

    function test_unknownPositionsAndCameraTypesAreReported() {
        QmlWarnings.expectStart("Tesmir.Utils.positionToString : Unknown Position 0")
        compare(Tesmir.Utils.positionToString(Tesmir.Position.None), "Unknown")
        QmlWarnings.expectStart("Tesmir.Utils.positionToCorvalitePosition : Unknown Position 9")
        compare(Tesmir.Utils.positionToCorvalitePosition(9), C.Style.Position.Bottom)
        QmlWarnings.expectStart("Unknown icon for camera type : 0")
        compare(Tesmir.Utils.cameraTypeToIcon(0), undefined)
        compare(String(Tesmir.Utils.cameraTypeToIcon(Lumivex.CameraType.Visible)), String(C.Icons.paletteOutline))
        compare(String(Tesmir.Utils.cameraTypeToIcon(Lumivex.CameraType.InfraRed)), String(C.Icons.weatherSunny))
        compare(String(Tesmir.Utils.cameraTypeToIcon(Lumivex.CameraType.Thermal)), String(C.Icons.thermometer))
    }

    function test_pathsOfTheEnclosingViewAreTheLoggedInUsers() {
        const view = { screenUid: 1, pageUid: 1, areaUid: 1 }
        compare(Stores.Show.getObject(Tesmir.Utils.getUserScreenPath(view)).fullScreenView, 2)
        compare(Stores.Show.getObject(Tesmir.Utils.getUserPagePath(view)).uid, 1)
        compare(JSON.stringify(Tesmir.Utils.getUserScreenPath(view)), JSON.stringify(fixture.path("UserScreen")))
        fixture.logIn(2)
        compare(JSON.stringify(Tesmir.Utils.getUserScreenPath(view)).indexOf(",2,") >= 0, true)
    }

    function test_showExplorerCategories() {
        const categories = Stores.ShowExplorerCategories
        const rows = []
        for (let i = 0; i < categories.count; ++i) {
            const entry = categories.get(i)
            rows.push([entry.name, String(entry.icon).replace("qrc:/Corvalite/Icons/", ""), entry.category, entry.dev])
        }
        compare(rows, [
            ["Show", "home.svg", Tesmir.ShowExplorerCategory.None, false],
            ["Ossel", "camera.svg", 1, false],
            ["Trackers", "target.svg", 2, true],
            ["Targets", "target-account.svg", 3, false],
            ["Vorn", "brain.svg", 6, false],
            ["Timecode", "timer-outline.svg", 7, false],
            ["Ondrix", "radio-tower.svg", 8, false],
        ])
    }

    function test_otherCatalogues() {
        const views = Stores.ViewDescriptions
        compare([views.get(0).name, views.get(1).name, views.get(2).name], ["Live", "Show", "Application"])
        compare(views.get(0).count + views.get(1).count + views.get(2).count, 12)
        compare(String(Stores.BuiltInModuleInfos.get(0).image), Tesmir.Logos.psnMinimal)
        compare(String(Stores.BuiltInModuleInfos.get(3).image), "qrc:/Tesmir/Logos/tesmirosc-minimal.svg")
        compare(Stores.ActionAreaTypes.count, 4)
    }

    function test_themeStoreFollowsTheUsersTheme() {
        compare(Stores.Theme.objectName, "themeStore")
        compare(Stores.Theme.areaPadding, 8)
        fixture.logIn(0)
        compare(Stores.Theme.theme, Stores.Theme.defaultTheme)
        compare([Stores.Theme.areaPadding, Stores.Theme.areaRadius, Stores.Theme.areaOutlined,
                 Stores.Theme.areaHorizontalSnapSize, Stores.Theme.areaVerticalSnapSize, Stores.Theme.areaMinStepsToSplit],
                [8, 8, true, 0.05, 0.1, 2])
        fixture.logIn(1)
        verify(Stores.Theme.theme !== Stores.Theme.defaultTheme)
        compare(Stores.Theme.areaCardColor, C.Style.colorTheme.background2)
        compare(Stores.Theme.dialogColor, C.Style.colorTheme.background24)
        compare(Stores.Theme.dropShadowColor, Qt.rgba(0, 0, 0, 0.25))
        compare(Stores.Theme.showExplorerBottonMargin, C.Style.largeSpacing)
    }

    function test_areaSplitNeedsRoomForTwoSteps_data() {
        return [
            { tag: "0.15 high, cut across", area: { width: 1, height: 0.15 }, horizontal: true, allowed: false },
            { tag: "0.2 high, cut across", area: { width: 1, height: 0.2 }, horizontal: true, allowed: true },
            { tag: "0.15 wide, cut along", area: { width: 0.15, height: 1 }, horizontal: false, allowed: true },
            { tag: "0.09 wide, cut along", area: { width: 0.09, height: 1 }, horizontal: false, allowed: false },
            { tag: "no area", area: null, horizontal: true, allowed: false },
        ]
    }

    function test_areaSplitNeedsRoomForTwoSteps(data) {
        compare(Stores.Theme.isAreaSplitAllow(data.area, data.horizontal), data.allowed)
        compare(data.horizontal ? Stores.Theme.isAreaSplitHorizontalAllow(data.area)
                                : Stores.Theme.isAreaSplitVerticalAllow(data.area), data.allowed)
    }
}
