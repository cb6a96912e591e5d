// The application's controls (module "Tesmir.Controls") over the front end's fixture show, with
// the helpers of their cases: the singleton `ControlsTest` of module "TesmirControlsTesting" 1.0.
#include "FrontEndQmlSetup.h"

#include "ui/Pose2DModel.h"

#include <QCoreApplication>
#include <QVariantList>
#include <QVector2D>
#include <qqml.h>
#include <QtQuickTest>

namespace {

class ControlsTestHelpers : public QObject {
    Q_OBJECT

public:
    // A pose of the given keypoints (each a vector2d), owned by the helpers.
    Q_INVOKABLE QObject* pose(const QVariantList& keypoints)
    {
        auto* model = new tesmir::Pose2DModel(this);
        QVector<QVector2D> points;
        QVector<qreal> confidences;
        for (const QVariant& keypoint : keypoints) {
            points.append(keypoint.value<QVector2D>());
            confidences.append(1.0);
        }
        model->setPose(points, confidences);
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
        return model;
    }
};

void registerControlsTestHelpers()
{
    qmlRegisterSingletonType<ControlsTestHelpers>("TesmirControlsTesting", 1, 0, "ControlsTest",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new ControlsTestHelpers; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerControlsTestHelpers)

QUICK_TEST_MAIN_WITH_SETUP(controls, tesmir::test::FrontEndQmlSetup)

#include "ControlsQmlTest.moc"
