// The camera library's media panels (the device recorder's controls, the video and depth-map
// panels, the PNG export of a record) over live objects of the library.
#include "MediaRig.h"
#include "QmlPrograms.h"

#include "common/testing/qml/QmlTestSetup.h"

#include <QtQuickTest>

#include <memory>

namespace lumivex::test {

class MediaQmlSetup : public common::testing::QmlTestSetup {
    Q_OBJECT

protected:
    void registerTypes() override
    {
        registerLibraryQml();
        _rig = std::make_unique<MediaRig>();
    }

    void prepareEngine(QQmlEngine* engine) override { prepareLibraryEngine(*engine, *_rig); }

private:
    std::unique_ptr<MediaRig> _rig;
};

} // namespace lumivex::test

QUICK_TEST_MAIN_WITH_SETUP(lumivex_media_qml, lumivex::test::MediaQmlSetup)

#include "MediaQmlTest.moc"
