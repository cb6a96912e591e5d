import QtQuick 2.15
import Lumivex.Icons 1.0 as Icons

Button {
    objectName: "menuButton"
    icon.source: Icons.Manager.menu
}
