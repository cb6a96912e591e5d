import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A text area that scrolls its text, with scroll bars.
TextArea {
    id: control

    textArea: content

    contentItem: TextAreaScrollView {
        id: view
        implicitTopPadding: control.textAreaTopPadding
        implicitBottomPadding: control.textAreaBottomPadding

        TextAreaContent {
            id: content
            leftPadding: control.textAreaLeftPadding
            topPadding: control.textAreaTopPadding
            bottomPadding: control.textAreaBottomPadding
            rightPadding: view.T.ScrollBar.vertical.implicitWidth
            text: control.text
            placeholderText: control.placeholderText
            wrapMode: control.wrapMode
            cursorVisible: control.cursorVisible
            textColor: control.textColor
            verticalAlignment: control.verticalAlignment
            renderType: control.renderType
            onPrimary: control.onPrimary
            colorReversed: control.colorReversed
            forcePlaceholderOff: !control.titleUp
        }
    }
}
