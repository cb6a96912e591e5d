import QtQuick 2.15
import QtQuick.Controls 2.15

// One caption-sized line of a debug panel; its text is never read as markup.
Label {
    font.pixelSize: 12
    textFormat: Text.PlainText
    elide: Text.ElideRight
}
