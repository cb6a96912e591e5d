import QtQuick 2.15

// A bordered card without a shadow at rest.
Card {
    outlined: true
}
