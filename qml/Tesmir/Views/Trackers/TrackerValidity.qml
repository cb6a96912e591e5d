import QtQuick 2.15
import Tesmir.Views.Trackers.Controls 1.0 as Controls

// The validity disc with a text of the owner's in black in place of the percentage.
Controls.TrackerValidityBadge {
    text: "0"
    textColor: "black"
}
