pragma Singleton
import QtQuick 2.12

IntValidator {
    bottom: 1
    top: 255
}
