/*
 * Checks the QML side of the library from real QML text: which types the module offers, which
 * properties scripts may write, and how the module name carries over between registrations. The
 * create helper compiles a snippet in a given engine and hands its root object to the test.
 */
#include "net/tcp/QmlRegistration.h"
#include "net/tcp/Server.h"
#include "net/tcp/Socket.h"
#include "net/tcp/Version.h"

#include "common/testing/ScriptAccess.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

using namespace net::tcp;

namespace {

std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& body)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport NetTcp 1.0\n" + body, QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    return object;
}

TEST(QmlRegistration, ModuleOffersServerSocketAndOneSharedVersion)
{
    registerQmlTypes(nullptr, 1, 0);
    QObject* versions[2] = {};
    // Two engines, one after the other and each with its own root, must hand out the same Version
    // object.
    for (auto*& version : versions) {
        QQmlEngine engine;
        auto root = create(engine, R"(QtObject {
            property string readable: Version.readable
            property QtObject version: Version
            // QML 5.15 cannot bind a literal to a ushort or qulonglong property; a script
            // assignment works.
            property Server server: Server { Component.onCompleted: port = 1234 }
            property Socket socket: Socket { noDelay: false; Component.onCompleted: watchdogPeriod = 10 }
            function resetSocket() { socket.watchdogPeriod = undefined; socket.noDelay = undefined }
        })");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->property("readable").toString(), QStringLiteral("1.3.5.0x07bcde45"));
        version = root->property("version").value<QObject*>();

        auto* socket = root->property("socket").value<Socket*>();
        ASSERT_NE(socket, nullptr);
        EXPECT_EQ(socket->watchdogPeriod(), 10u);
        QMetaObject::invokeMethod(root.get(), "resetSocket");
        // Assigning undefined resets a property: watchdogPeriod goes from 10 to 5000 and noDelay
        // from false to true.
        EXPECT_EQ(socket->watchdogPeriod(), 5000u);
        EXPECT_TRUE(socket->noDelay());
        auto* server = root->property("server").value<Server*>();
        ASSERT_NE(server, nullptr);
        EXPECT_EQ(server->port(), 1234);
    }
    // Both engines are destroyed by now, so the object must not belong to either of them.
    EXPECT_EQ(versions[0], Version::version());
    EXPECT_EQ(versions[1], Version::version());
    EXPECT_EQ(Version::version()->major(), 1u);
    // 129818181 is 0x07bcde45 in decimal, the last part of the readable text.
    EXPECT_EQ(Version::version()->tag(), 129818181u);
}

// What sockets and servers report is read-only to scripts; their settings are not.
TEST(QmlRegistration, ScriptsCannotWriteTheReportedState)
{
    Socket socket;
    EXPECT_EQ(common::testing::scriptWritable(&socket,
                  {"isRunning", "isConnected", "localAddress", "localPort", "rxBytesPerSeconds", "txBytesPerSeconds",
                      "rxBytesTotal", "txBytesTotal"}),
        std::vector<std::string> {});
    // Finding these two also shows that the helper does recognise a writable property, which gives
    // the empty results their meaning.
    EXPECT_EQ(common::testing::scriptWritable(&socket, {"peerPort", "watchdogPeriod"}),
        (std::vector<std::string> {"peerPort", "watchdogPeriod"}));
    Server server;
    EXPECT_EQ(common::testing::scriptWritable(&server, {"isRunning", "isListening"}), std::vector<std::string> {});
    EXPECT_EQ(common::testing::scriptWritable(Version::version(), {"major", "minor", "patch", "tag", "readable"}),
        std::vector<std::string> {});
}

// The null call takes the name Custom.Tcp from the call before it. Later null calls in the same
// process would use it too, so this test comes after the one that needs NetTcp.
TEST(QmlRegistration, NullNameReusesThePreviousName)
{
    registerQmlTypes("Custom.Tcp", 2, 1);
    registerQmlTypes(nullptr, 2, 2);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Custom.Tcp 2.2\nSocket {}", QUrl());
    std::unique_ptr<QObject> socket(component.create());
    EXPECT_NE(qobject_cast<Socket*>(socket.get()), nullptr) << component.errorString().toStdString();
}

} // namespace
