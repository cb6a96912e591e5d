import QtQuick 2.15

// The media panels' cases share one engine, as the program's windows do.
Item {
    width: 1000
    height: 800

    RecorderCases {}
    VideoCases {}
    ExportCases {}
    DevicePlayerCases {}
}
