import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A file or folder row of a folder tree: a click opens or closes a folder (listing it before it
// opens) and announces a file by its URL.
T.ItemDelegate {
    id: control

    // Set by the tree: the row, its depth and its index.
    property QtObject model
    property int depth: 0
    property int index: -1
    readonly property QtObject folderTreeModel: model ? model.qtObject : null
    readonly property bool isDir: !!folderTreeModel && folderTreeModel.isDir
    readonly property bool expanded: !!folderTreeModel && folderTreeModel.expanded
    readonly property color textColor: (isDir && expanded) || highlighted ? Corvalite.Style.colorTheme.accent
        : hovered ? Corvalite.Style.colorTheme.primaryText : Corvalite.Style.colorTheme.secondaryText
    readonly property color iconColor: highlighted || hovered || (isDir && expanded) ? Corvalite.Style.colorTheme.accent
        : Corvalite.Style.colorTheme.secondaryText

    signal accepted(string path)

    function iconFor(node) {
        if (node.isDir)
            return node.expanded ? Corvalite.Icons.folderOutline : Corvalite.Icons.folder
        if (node.fileBaseName === "")
            return Corvalite.Icons.asterisk
        const suffix = node.fileCompleteSuffix
        const bySuffix = {
            cpp: "languageCpp", hpp: "languageCpp", cxx: "languageCpp", hxx: "languageCpp", cc: "languageCpp",
            c: "languageC", h: "languageC", cs: "languageCsharp", css: "languageCss3", go: "languageGo",
            html: "languageHtml5", java: "languageJava", js: "languageJavascript", kt: "languageKotlin",
            lua: "languageLua", md: "languageMarkdown", php: "languagePhp", py: "languagePython",
            ruby: "languageRuby", ts: "languageTypescript", swift: "languageSwift", xaml: "languageXaml",
            txt: "text", json: "text", sln: "microsoftVisualStudioCode", png: "codeJson", jpg: "codeJson",
            jpeg: "codeJson", svg: "codeJson"
        }
        if (bySuffix.hasOwnProperty(suffix))
            return Corvalite.Icons[bySuffix[suffix]]
        if (suffix.indexOf("vcxproj") >= 0)
            return Corvalite.Icons.microsoftVisualStudioCode
        return Corvalite.Icons.codeTags
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)
    spacing: 8
    leftPadding: depth * Corvalite.Style.card.horizontalPadding + 12
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    text: model ? model.fileName : ""

    onClicked: {
        if (!folderTreeModel)
            return
        if (!isDir) {
            accepted(folderTreeModel.path.toString())
            return
        }
        if (!expanded)
            folderTreeModel.fetch()
        folderTreeModel.expanded = !expanded
    }

    contentItem: Item {
        implicitHeight: 24

        Icon {
            id: icon
            size: control.height - 4
            anchors.verticalCenter: parent.verticalCenter
            visible: size > 0 && size <= parent.width
            icon: control.folderTreeModel ? control.iconFor(control.folderTreeModel) : ""
            color: control.iconColor
        }

        LabelCaption {
            x: icon.width + control.spacing
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            color: control.textColor
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        implicitHeight: 24
        color: control.highlighted ? Corvalite.Style.colorTheme.surface : "transparent"

        Rectangle {
            x: 2
            y: 2
            width: 2
            height: parent.height - 4
            visible: control.highlighted
            color: Corvalite.Style.colorTheme.accent
        }

        Ripple {
            anchors.fill: parent
            clip: true
            pressed: control.pressed
            anchor: control
            active: control.down || control.visualFocus || control.hovered
            color: Corvalite.Style.rippleColor(Corvalite.Style.RippleBackground.Background)
        }
    }
}
