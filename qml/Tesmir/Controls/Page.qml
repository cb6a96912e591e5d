import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Stores 1.0 as Stores

C.Page {
    palette.base: Stores.Theme.backgroundColor
}
