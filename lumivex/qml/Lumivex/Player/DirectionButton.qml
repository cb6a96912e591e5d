import QtQuick 2.15
import Lumivex.Icons 1.0 as Icons

Button {
    objectName: "directionButton"
    highlighted: player !== null && player.backwardPlay
    icon.source: highlighted ? Icons.Manager.backwardPlay : Icons.Manager.forwardPlay
    onClicked: player.backwardPlay = !player.backwardPlay
}
