/*
 * Checks the Qt models over received sources and trackers, and the QML module that exposes them.
 * Packets built by the helpers go into a ClientList, which creates a client per sender and a
 * tracker per id; ClientTrackerModelList watches that list and flattens it to one row per client
 * and tracker pair. The tests change the client list and then look at the rows and signals that
 * result. The last test compiles small QML documents against the registered types.
 */
#include "psn/ClientTrackerModelList.h"
#include "psn/Psn.h"
#include "psn/Timestamp.h"
#include "psn/Version.h"
#include "psn/tests/Received.h"

#include "common/testing/ManualClock.h"
#include "common/testing/WaitFor.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace psn {
namespace {

using test::dataPacket;

// Lists the names in role order from Qt::UserRole up, as many as the table holds. A gap in the
// numbering gives an empty name here and pushes a later role out of the walk, so the comparison
// with the expected list fails. Role 0 is Qt::DisplayRole, which the tables must not contain.
std::vector<QByteArray> roleNames(const QAbstractItemModel& model)
{
    const auto roles = model.roleNames();
    std::vector<QByteArray> names;
    for (int role = Qt::UserRole; role < Qt::UserRole + roles.size(); ++role)
        names.push_back(roles.value(role));
    EXPECT_FALSE(roles.contains(0));
    return names;
}

TEST(PsnLists, RoleTablesFollowTheElementProperties)
{
    // The position in this list is the offset from Qt::UserRole: uid is 2, trackerId 7 and posX
    // 18. The row test below uses these offsets, so a property added in the middle shifts them.
    const std::vector<QByteArray> tracker { "qtObject", "objectName", "uid", "path", "jsonError", "infoCounter",
        "dataCounter", "trackerId", "isEnabled", "isConnected", "name", "usePos", "useSpeed", "useOri", "useAccel",
        "useTrgtPos", "useStatus", "useTimestamp", "posX", "posY", "posZ", "speedX", "speedY", "speedZ", "oriX",
        "oriY", "oriZ", "accelX", "accelY", "accelZ", "trgtPosX", "trgtPosY", "trgtPosZ", "validity", "timestamp" };
    const std::vector<QByteArray> client { "qtObject", "objectName", "uid", "path", "jsonError", "name", "address",
        "port", "versionMajor", "versionMinor", "isConnected", "trackers", "infoCounter", "dataCounter" };
    const std::vector<QByteArray> pair { "qtObject", "objectName", "tracker", "client", "trackerId", "isConnected",
        "name", "serverName", "serverAddress", "isServerConnected" };
    TrackerList trackers;
    ClientList clients;
    ClientTrackerModelList pairs;
    EXPECT_EQ(roleNames(trackers), tracker);
    EXPECT_EQ(trackers.roleNames().size(), 35);
    EXPECT_EQ(roleNames(clients), client);
    EXPECT_EQ(clients.roleNames().size(), 14);
    EXPECT_EQ(roleNames(pairs), pair);
    EXPECT_EQ(pairs.roleNames().size(), 10);
}

TEST(PsnLists, TrackerRowsAreEditableWhereThePropertyIsWritable)
{
    TrackerList trackers;
    Tracker* tracker = trackers.insert(1);
    const QModelIndex row = trackers.index(0, 0);
    EXPECT_EQ(trackers.data(row, Qt::UserRole).value<Tracker*>(), tracker);
    // Row 1 is one past the only row and must give an invalid QVariant, not a null tracker.
    EXPECT_FALSE(trackers.data(trackers.index(1, 0), Qt::UserRole).isValid());
    EXPECT_FALSE(trackers.setData(row, 7, Qt::UserRole + 2)) << "uid";
    EXPECT_FALSE(trackers.setData(row, 7, Qt::UserRole + 7)) << "trackerId";
    // Attached after the two refused writes, so it counts the accepted one alone. Argument 2 of
    // dataChanged is the list of changed roles, which must name posX and nothing else.
    QSignalSpy changed(&trackers, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(trackers.setData(row, 1.5f, Qt::UserRole + 18));
    EXPECT_EQ(tracker->posX(), 1.5f);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { Qt::UserRole + 18 });
}

// Sources and their trackers made by received packets, on a clock moved by hand.
class FlatModel : public ::testing::Test {
protected:
    void send(ushort port, std::uint8_t frame, const std::vector<std::uint16_t>& ids)
    {
        // The address is the same for every call, so the port alone tells the sources apart. Each
        // packet declares a frame of one packet, so no frame waits for a second one. The timestamp
        // grows with the frame number, for example 2000 for frame 2.
        clients.onDataPacketReceived(dataPacket(1000 * frame, frame, 1, ids), QStringLiteral("10.0.0.5"), port);
    }
    static std::vector<std::pair<ushort, uint>> rows(const ClientTrackerModelList& model)
    {
        std::vector<std::pair<ushort, uint>> pairs;
        for (int i = 0; i < model.count(); ++i)
            pairs.emplace_back(model.get(i)->client()->port(), model.get(i)->trackerId());
        return pairs;
    }

    // Declared before the list, so it is in place when the list is built and is destroyed after
    // it.
    common::testing::ManualClock<Timestamp, std::uint64_t> clock { 1000 };
    ClientList clients;
};

TEST_F(FlatModel, RowsFollowSourcesAndTrackersInInsertionOrder)
{
    send(1, 1, { 0, 1, 2 });
    send(2, 1, { 5, 6 });
    ClientTrackerModelList model(&clients);
    using Rows = std::vector<std::pair<ushort, uint>>;
    EXPECT_EQ(rows(model), (Rows { { 1, 0 }, { 1, 1 }, { 1, 2 }, { 2, 5 }, { 2, 6 } }));

    // A late tracker of the first source goes to the end, after the rows of the second source, and
    // is not grouped with its own.
    send(1, 2, { 9 });
    EXPECT_EQ(rows(model).back(), (std::pair<ushort, uint> { 1, 9 }));

    // Erasing the source takes its four rows along, including the late one behind the other
    // source's rows.
    ASSERT_TRUE(clients.eraseImpl(clients.get(QStringLiteral("10.0.0.5"), 1)->uid()));
    EXPECT_EQ(rows(model), (Rows { { 2, 5 }, { 2, 6 } }));
    EXPECT_EQ(model.getFromClientAndTracker(nullptr, nullptr), nullptr);
}

TEST_F(FlatModel, FollowsOnlyTheListItIsGiven)
{
    send(1, 1, { 0 });
    ClientTrackerModelList model;
    EXPECT_EQ(model.count(), 0);
    model.setClients(&clients);
    EXPECT_EQ(model.count(), 1);
    model.setClients(nullptr);
    EXPECT_EQ(model.count(), 0);
    // Second time the same list is set. A connection left over from the first time would handle
    // tracker 3 twice and give 3 rows instead of 2.
    model.setClients(&clients);
    send(1, 2, { 3 });
    EXPECT_EQ(model.count(), 2) << "one row per new tracker, however often the list was set";

    ClientList other;
    // The packet below still goes to the old list, which the model must no longer follow.
    model.setClients(&other);
    send(1, 3, { 4 });
    EXPECT_EQ(model.count(), 0);
}

TEST_F(FlatModel, ServerNameChangesReachEveryRowOfTheSource)
{
    send(1, 1, { 0, 1 });
    ClientTrackerModelList model(&clients);
    QSignalSpy rowChanged(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy named(model.get(1), &ClientTrackerModel::serverNameChanged);
    // The DATA packet gave the source no name; the INFO packet brings it, without any trackers.
    clients.onInfoPacketReceived(test::infoPacket(5000, 5, "Desk"), QStringLiteral("10.0.0.5"), 1);
    EXPECT_EQ(named.count(), 1);
    EXPECT_EQ(model.get(0)->serverName(), QStringLiteral("Desk"));
    // One change for each of the source's two rows.
    EXPECT_EQ(rowChanged.count(), 2);
}

TEST(PsnQml, ModuleResolvesItsTypesAndVersion)
{
    // Types and resources are registered before any document is compiled, since the import of Psn
    // 1.0 is resolved then.
    registerQmlTypes(nullptr, 1, 0);
    loadQmlResources();
    QQmlEngine engine;
    // Compiles a document and creates its root object, or returns null on failure. The error text
    // is copied out because the component ends with the call, while the created object lives on
    // with the caller. The engine is declared earlier and so outlives the objects.
    const auto create = [&](const QByteArray& body, QString* errors = nullptr) {
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport Psn 1.0\n" + body, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (errors)
            *errors = component.errorString();
        return object;
    };
    for (const char* type : { "Tracker", "Server", "Client", "ClientList", "MulticastServer", "TrackerList",
             "PacketCounter", "ClientTrackerModelList" }) {
        QString errors;
        EXPECT_NE(create(QByteArray(type) + " {}", &errors), nullptr) << type << " " << errors.toStdString();
    }
    QString errors;
    // Unlike the types above, a row of the flat model cannot be created from QML.
    EXPECT_EQ(create("ClientTrackerModel {}", &errors), nullptr);

    const auto object = create("QtObject { property string readable: Version.readable\n"
                               "property var first: Version\nproperty var second: Version }");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(QRegularExpression("^2\\.2\\.5\\.0x[0-9a-f]{8}$").match(object->property("readable").toString()).hasMatch())
        << object->property("readable").toString().toStdString();
    // Both properties must hold the one object that C++ code gets too, not an instance per use.
    EXPECT_EQ(object->property("first").value<QObject*>(), Version::version());
    EXPECT_EQ(object->property("second").value<QObject*>(), Version::version());
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/Psn/Debug/qmldir")));
}

} // namespace
} // namespace psn
