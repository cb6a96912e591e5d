import QtQuick 2.15
import Corvalite 1.0 as Corvalite

Label {
    font: Corvalite.Style.textTheme.headline1
}
