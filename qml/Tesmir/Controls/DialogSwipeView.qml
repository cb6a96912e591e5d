import QtQuick 2.15
import Corvalite 1.0 as C

// The steps of a wizard dialog: the dialog's code turns the pages, the operator cannot swipe.
C.SwipeView {
    interactive: false
}
