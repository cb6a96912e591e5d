import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC
import Tesmir.Windows 1.0 as Windows

// The desktop front end: a splash window while the application window loads.
C.SplashScreenApplication {
    splashScreen: Component {
        TC.SplashScreenWindow {
            image: C.Style.isDark ? Tesmir.Images.brelvaneLogoBlanc : Tesmir.Images.brelvaneLogoNoir
            padding: C.Style.card.horizontalPadding
            text: qsTr("Loading Tesmir ...")
            version: Tesmir.Version.readable
        }
    }

    window: Component {
        Windows.DesktopWindow {
            Tesmir.View.screenUid: 1

            MainFlux {}
        }
    }

    MainStyle {}
}
