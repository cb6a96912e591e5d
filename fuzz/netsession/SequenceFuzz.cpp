// Sequences of announcements from several stations, interleaved with time passing on an
// injected clock and with the local station joining, leaving and updating its election. After
// every step the list holds each uid once, stays within its cap, and the master is listed.
#include "fuzz/netsession/Stations.h"
#include "fuzz/support/Fuzz.h"
#include "fuzz/support/Records.h"

#include "net/session/Logger.h"
#include "net/session/Session.h"
#include "net/session/State.h"
#include "net/session/tests/FakeClocks.h"
#include "net/udp/Socket.h"

#include <QSet>

#include <array>

namespace tesmir::fuzz {
namespace {

constexpr uint MAX_APPLICATIONS = 4;
constexpr int STATIONS = 5;
const std::array<QString, 3> SESSION_NAMES{QStringLiteral("stage"), QStringLiteral("backstage"), QString()};

enum Step : std::uint8_t {
    ADVANCE, // milliseconds (16 bits)
    ANNOUNCE, // station, state, priority, session name, timestamp step (signed byte)
    DATAGRAM, // bytes, sealed
    JOIN,
    LEAVE,
    PRIORITY, // priority
    SESSION_NAME, // session name
    UPDATE,
    STEPS
};

// The remote stations, each with the wall-clock timestamp of its last announcement.
struct Remote {
    netsession::Application record;
    std::uint64_t timestamp = 1700000000000;
};

void announce(netsession::Session& session, Remote& remote, ArgumentReader& arguments)
{
    remote.record.setState(arguments.byte() % 4);
    remote.record.setPriority(arguments.byte());
    remote.record.setSessionName(SESSION_NAMES[arguments.byte() % SESSION_NAMES.size()]);
    remote.timestamp += std::uint64_t(std::int64_t(std::int8_t(arguments.byte())));
    const Bytes datagram = announcementOf(remote.record, remote.timestamp);
    session.receiveDatagram(datagram.data(), datagram.size());
}

void run(netsession::Session& session, std::array<Remote, STATIONS>& remotes, netsession::testing::FakeClocks& clocks,
    const Record& record)
{
    ArgumentReader arguments(record);
    switch (record.kind % STEPS) {
    case ADVANCE:
        clocks.advance(arguments.word());
        break;
    case ANNOUNCE:
        announce(session, remotes[arguments.byte() % STATIONS], arguments);
        break;
    case DATAGRAM: {
        const Bytes bytes = arguments.rest();
        const Bytes datagram = sealed(bytes.data(), bytes.size());
        session.receiveDatagram(datagram.data(), datagram.size());
        break;
    }
    case JOIN:
        session.join();
        break;
    case LEAVE:
        session.leave();
        break;
    case PRIORITY:
        session.setPriority(arguments.byte());
        break;
    case SESSION_NAME:
        session.setSessionName(SESSION_NAMES[arguments.byte() % SESSION_NAMES.size()]);
        break;
    default:
        session.updatePriority();
        session.updateTimedOutApps();
        session.updateState();
        break;
    }
}

void checkList(const netsession::Session& session)
{
    const auto listed = session.applications()->toList();
    require(uint(listed.size()) <= MAX_APPLICATIONS + 1, "the list stays within its cap (and the own entry)");
    QSet<QString> uids;
    for (const auto* application : listed)
        uids.insert(application->uid());
    require(uids.size() == listed.size(), "each station is listed once");
    require(!session.master() || listed.contains(session.master()),
        "the master is listed");
}

// Steps with their arguments, as RecordReader reads them.
Bytes steps(std::initializer_list<std::pair<Step, Bytes>> list)
{
    RecordWriter writer;
    for (const auto& [step, arguments] : list)
        writer.add(step, arguments);
    return writer.bytes();
}

} // namespace

void setUp()
{
    routeLoggers<netsession::Logger>();
}

std::vector<Bytes> seeds()
{
    return {
        // Two stations join and one becomes master; the local station joins and follows it.
        steps({{ANNOUNCE, {1, 1, 2, 0, 1}}, {ANNOUNCE, {2, 1, 1, 0, 1}}, {JOIN, {}}, {ADVANCE, {0xD0, 0x07}},
            {ANNOUNCE, {2, 3, 1, 0, 1}}, {UPDATE, {}}, {ADVANCE, {0x10, 0x27}}, {UPDATE, {}}}),
        // The local station alone becomes master, then an ultra-priority master appears.
        steps({{JOIN, {}}, {ADVANCE, {0xB8, 0x0B}}, {UPDATE, {}}, {ANNOUNCE, {3, 3, 0, 0, 1}}, {UPDATE, {}},
            {PRIORITY, {0}}, {SESSION_NAME, {1}}, {LEAVE, {}}}),
        // More stations than the list holds, a replayed announcement, and silence.
        steps({{ANNOUNCE, {0, 0, 1, 0, 1}}, {ANNOUNCE, {1, 0, 1, 0, 1}}, {ANNOUNCE, {2, 0, 1, 0, 1}},
            {ANNOUNCE, {3, 0, 1, 0, 1}}, {ANNOUNCE, {4, 0, 1, 0, 1}}, {ANNOUNCE, {4, 1, 1, 0, 0xFF}},
            {ADVANCE, {0x70, 0x17}}, {UPDATE, {}}}),
    };
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tesmir::fuzz;
    {
        netsession::testing::FakeClocks clocks;
        std::array<Remote, STATIONS> remotes;
        for (int i = 0; i < STATIONS; ++i)
            describeStation(remotes[std::size_t(i)].record, i + 1);
        netsession::Session session;
        session.setAppName(QString::fromLatin1(APP_NAME));
        session.setSessionName(SESSION_NAMES[0]);
        session.setMaxApplications(MAX_APPLICATIONS);
        // A socket that never starts: the session behaves as started, and nothing is sent.
        session.setSocket(new netudp::Socket(&session));
        RecordReader reader(data, size);
        Record record;
        while (reader.next(record)) {
            run(session, remotes, clocks, record);
            runPostedEvents();
            checkList(session);
        }
    }
    runPostedEvents();
    return 0;
}
