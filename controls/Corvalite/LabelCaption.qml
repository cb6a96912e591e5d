import QtQuick 2.15
import Corvalite 1.0 as Corvalite

Label {
    font: Corvalite.Style.textTheme.caption
    color: enabled ? Corvalite.Style.colorTheme.secondaryText : Corvalite.Style.colorTheme.disabledText
}
