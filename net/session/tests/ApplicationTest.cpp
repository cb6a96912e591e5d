/*
 * Exercises the Application record alone and across the wire. Records are filled through setters
 * or readSystem, serialised by Announcement::build and read back into a second record, whose
 * properties and signals are then compared. No CRC trailer is involved, since the buffer goes
 * straight from builder to reader.
 */
#include "net/session/Announcement.h"
#include "net/session/Application.h"
#include "net/session/State.h"
#include "netsession/fbs/Notify_generated.h"

#include <QMetaMethod>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace netsession {
namespace {

// Spies on every signal the record declares.
class AllSignals {
public:
    explicit AllSignals(QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        // Starts after QObject's own methods, so destroyed and objectNameChanged are not counted.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // The "2" is the prefix that Qt's SIGNAL macro puts before a signature; QSignalSpy
            // expects it in a signal given as text.
            if (method.methodType() == QMetaMethod::Signal)
                _spies.push_back(std::make_unique<QSignalSpy>(object, QByteArray("2") + method.methodSignature()));
        }
    }
    int total() const
    {
        int sum = 0;
        for (const auto& spy : _spies)
            sum += spy->count();
        return sum;
    }

private:
    // Held by pointer because a QSignalSpy is a QObject and cannot be copied or moved.
    std::vector<std::unique_ptr<QSignalSpy>> _spies;
};

// Reads a record back from the announcement another record would send.
void transmit(const Application& from, Application& to)
{
    // The buffer must stay alive while the record is read, as the table points into it.
    const auto buffer = Announcement::build(from, 42);
    ASSERT_TRUE(to.read(Announcement::root(buffer.data())->application()));
}

TEST(Application, NewRecordAndAllowMasterFollowsPriority)
{
    Application record;
    EXPECT_EQ(record.priority(), 1);
    EXPECT_EQ(record.state(), Idle);
    EXPECT_TRUE(record.allowMaster());
    EXPECT_TRUE(record.uid().isEmpty());

    QSignalSpy allowMaster(&record, &Application::allowMasterChanged);
    // 255 is the priority that rules a record out as master. Going 1, 255, 3 crosses that border
    // twice, hence two signals, false and then true.
    record.setPriority(255);
    EXPECT_FALSE(record.allowMaster());
    record.setPriority(3);
    EXPECT_TRUE(record.allowMaster());
    ASSERT_EQ(allowMaster.count(), 2);
    EXPECT_FALSE(allowMaster.at(0).at(0).toBool());
    EXPECT_TRUE(allowMaster.at(1).at(0).toBool());
}

TEST(Application, ReadSystemGivesMachineAndFreshBracedUid)
{
    Application first;
    Application second;
    first.readSystem();
    second.readSystem();
    const QRegularExpression braced(
        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
    EXPECT_TRUE(braced.match(first.uid()).hasMatch()) << first.uid().toStdString();
    // The uid is drawn anew on each readSystem call, so two records on one machine still differ.
    EXPECT_NE(first.uid(), second.uid());
    EXPECT_FALSE(first.kernelType().isEmpty());
    EXPECT_FALSE(first.currentCpuArchitecture().isEmpty());
}

TEST(Application, EveryFieldSurvivesTheWireAsPlainText)
{
    Application sender;
    sender.readSystem();
    sender.setAppName(QStringLiteral("tesmir"));
    sender.setSessionName(QStringLiteral("stage <b>left</b>"));
    sender.setVersion(QStringLiteral("1.5.6"));
    sender.setPriority(7);
    // Markup must arrive unchanged, and the accented letter shows that the text survives UTF-8
    // encoding.
    sender.setMetaData(QStringLiteral("<img src=x onerror=alert(1)> é"));
    sender.setHostName(QStringLiteral("&amp; host"));
    // The explicit length is needed: the first byte is zero, and without it the array would be
    // empty.
    sender.setMachineUniqueId(QByteArray("\x00\x01\xff", 3));
    sender.setState(Master);

    Application receiver;
    transmit(sender, receiver);
    // Reads by property name through the meta-object; a name the record lacks would give invalid
    // values on both sides and still compare equal.
    for (const char* name : {"appName", "sessionName", "version", "priority", "metaData", "hostName", "uid",
             "buildCpuArchitecture", "currentCpuArchitecture", "kernelType", "kernelVersion", "machineHostName",
             "machineUniqueId", "productType", "productVersion", "state", "allowMaster"})
        EXPECT_EQ(receiver.property(name), sender.property(name)) << name;
}

TEST(Application, AbsentScalarsResetAbsentTextsKeep)
{
    Application receiver;
    receiver.setSessionName(QStringLiteral("kept"));
    receiver.setPriority(9);
    receiver.setState(Slave);

    flatbuffers::FlatBufferBuilder builder;
    const auto uid = builder.CreateString("{x}");
    // Priority 0 equals the default and is left out, as are the texts after the state. State 7 is
    // written but lies outside the election, so it is read as Idle.
    fbs::FinishNotifyBuffer(builder, fbs::CreateNotify(builder, 1, 5, fbs::CreateApplication(builder, uid, 0, 7)));
    const auto* table = fbs::GetNotify(builder.GetBufferPointer())->application();
    ASSERT_TRUE(receiver.read(table));
    EXPECT_EQ(receiver.priority(), 0);
    // Priority 0 does not bar a record from being master.
    EXPECT_TRUE(receiver.allowMaster());
    EXPECT_EQ(receiver.state(), Idle);
    EXPECT_EQ(receiver.sessionName(), QStringLiteral("kept"));
    EXPECT_EQ(receiver.uid(), QStringLiteral("{x}"));
}

TEST(Application, ReadingTheSameAnnouncementTwiceSignalsOnce)
{
    Application sender;
    sender.readSystem();
    sender.setAppName(QStringLiteral("tesmir"));
    sender.setPriority(4);
    Application receiver;
    transmit(sender, receiver);

    // Attached after the first transmission, whose changes do signal; the second carries equal
    // values and must stay silent.
    AllSignals spies(&receiver);
    transmit(sender, receiver);
    EXPECT_EQ(spies.total(), 0);
}

} // namespace
} // namespace netsession
