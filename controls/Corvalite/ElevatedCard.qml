import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A card raised at all times.
Card {
    elevation: Corvalite.Style.card.activeElevation
}
