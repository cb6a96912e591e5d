import QtQuick 2.15
import Corvalite 1.0 as C

// One line of an inspector; names and texts may come from a device on the network: plain text.
C.LabelCaption {
    textFormat: Text.PlainText
}
