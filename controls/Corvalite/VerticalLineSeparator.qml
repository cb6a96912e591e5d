import QtQuick 2.15
import Corvalite 1.0 as Corvalite

HorizontalLineSeparator {
    implicitWidth: 1
    implicitHeight: Corvalite.Style.menu.separatorImplicitWidth
}
