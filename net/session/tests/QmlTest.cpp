/*
 * Builds a small QML document against the registered module and checks that Session,
 * ApplicationList and Application can each be created there and keep their default values.
 */
#include "net/session/Qml.h"
#include "net/session/Session.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace netsession {
namespace {

TEST(SessionQml, ModuleOffersTheThreeCreatableTypes)
{
    registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import NetSession 1.0\n"
                      "Session {\n"
                      "  property ApplicationList extra: ApplicationList {}\n"
                      "  property Application record: Application { appName: 'tesmir' }\n"
                      "  readonly property int recordPriority: record.priority\n"
                      "}\n",
        QUrl());
    // Declared after the engine and component, so the root object is destroyed before them.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    auto* session = qobject_cast<Session*>(object.get());
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->notifyPort(), 12345);
    EXPECT_EQ(session->notifyAddress(), QStringLiteral("239.1.2.3"));
    // The document sets only appName on the record, so the 1 read through the binding is the
    // default priority of an Application.
    EXPECT_EQ(object->property("recordPriority").toInt(), 1);
    EXPECT_NE(qvariant_cast<ApplicationList*>(object->property("applications")), nullptr);
}

} // namespace
} // namespace netsession
