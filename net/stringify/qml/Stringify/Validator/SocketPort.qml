pragma Singleton
import QtQuick 2.12

IntValidator {
    bottom: 0
    top: 65535
}
