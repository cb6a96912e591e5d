import QtQuick 2.15

// An empty placeholder.
Item {}
