import QtQuick 2.15

Row {
    id: row

    property QtObject player: null

    PreviousButton { player: row.player }
    BackwardButton { player: row.player }
    PlayButton { player: row.player }
    ForwardButton { player: row.player }
    NextButton { player: row.player }
}
