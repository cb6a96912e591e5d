// The camera library's QML modules (inspectors, discovery list, player controls) over live
// objects of the library, with its resources and types in place as the program loads them.
#include "InspectorRig.h"
#include "QmlPrograms.h"

#include "lumivex/Camera.h"
#include "lumivex/CameraDriver.h"
#include "lumivex/CameraDriverFactory.h"

#include "common/testing/qml/QmlTestSetup.h"

#include <QtQuickTest>

#include <memory>

namespace lumivex::test {

// The one driver kind this program offers, so that the driver choice has an enabled entry.
class StreamedDriverEntry : public CameraDriverFactoryEntry {
public:
    ICamera* create(QObject* parent) const override { return new Camera(parent); }
};

class LumivexQmlSetup : public common::testing::QmlTestSetup {
    Q_OBJECT

protected:
    void registerTypes() override
    {
        registerLibraryQml();
        CameraDriverFactory::registerEntry(CameraDriver::Streamed, std::make_unique<StreamedDriverEntry>());
        _rig = std::make_unique<InspectorRig>();
    }

    void prepareEngine(QQmlEngine* engine) override { prepareLibraryEngine(*engine, *_rig); }

private:
    std::unique_ptr<InspectorRig> _rig;
};

} // namespace lumivex::test

QUICK_TEST_MAIN_WITH_SETUP(lumivex_qml, lumivex::test::LumivexQmlSetup)

#include "LumivexQmlTest.moc"
