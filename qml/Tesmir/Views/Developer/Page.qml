import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Views.Developer 1.0 as Developer

// The developer page: the live tree of the show's users, screens and pages, who is logged in, and
// the capture devices on the network.
C.ScrollablePage {
    Column {
        width: parent.width

        Developer.Tesmir {}
        Developer.Station {}
        Developer.Discovery {}
    }
}
