/*
 * Drives Api through scripted conversations and checks what it sends, which callbacks run, and
 * what stays queued. A fake transport records the outgoing sentences, while Client feeds incoming
 * ones to the api and logs callbacks and errors in one list, so their relative order is tested
 * too. Each scenario runs on a new Client and ends with four comparisons: sentences sent, log,
 * number of pending answers and the waitingForEof flag. The "variant N" in expected errors is the
 * index of the record in ServerResponse, so reordering that variant breaks these texts.
 */
#include "TestSupport.h"

#include "sensors/elikopp/Api.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace elikopp;
using elikopp::testing::errorOf;
using elikopp::testing::FieldList;
using elikopp::testing::INFO;

namespace {

// Records every sentence sent as "NAME,field,..."; refuses them while `refuse` is set.
class ScriptedTransport : public ITransport {
public:
    void send(std::string name, std::vector<std::string> fields) override
    {
        // Thrown before anything is recorded, so a refused message leaves no trace in `sent`.
        if (refuse)
            throw std::runtime_error("Socket not connected, fail to send message");
        // The name doubles as the output buffer: REMOVE_TAG with the field T1 becomes
        // "REMOVE_TAG,T1".
        for (const auto& field : fields)
            name += "," + field;
        sent.push_back(std::move(name));
    }
    bool refuse = false;
    std::vector<std::string> sent;
};

// Nine fields after the name, the exact count Tag demands; the mode must be 2D or 3D.
const char* const TAG = "TAG,0102,T,3D,0,0,1700000000,1,2,3";
const char* const COORD_E = "COORD_E,7,0102,1,2,3,ok,1700000000,x,0,0,0";
const char* const TAG_BATTERY = "TAG_BATTERY,0102,t,7,55%,1700000000";

// A client over the scripted transport whose callbacks and handlers write what they see to `log`.
struct Client {
    ScriptedTransport transport;
    // Declared after the transport because it is given the transport's address, and members are
    // initialized in declaration order.
    Api api {&transport};
    std::vector<std::string> log;

    Client()
    {
        // The handlers capture `this`, so a Client has to stay where it was built; the tests pass
        // it by reference.
        api.onCoordE = [this](const CoordE& r) { log.push_back("coordE " + r.serial); };
        api.onTagBattery = [this](const TagBattery& r) { log.push_back("battery report " + r.serial); };
        api.onAnchorCoord = [this](const AnchorCoord& r) { log.push_back("anchor report " + r.name); };
        api.onDcResponse = [this](const DcResponse& r) { log.push_back("dc " + r.part1); };
    }
    // Receives one message; an error goes to the log.
    void recv(std::string_view text)
    {
        // Kept in a named local because Fields is only a view; the storage behind it has to last
        // until recv returns.
        const auto message = FieldList::message(text);
        const auto error = errorOf([&] { api.recv(message.name(), message.fields()); });
        // errorOf gives "none" when nothing was thrown; otherwise the text starts with the kind of
        // exception, such as "runtime: ".
        if (error != "none")
            log.push_back(error);
    }
    // Wraps a request that is expected to throw, so the scenario can go on and the error lands in
    // the log.
    void call(const std::function<void()>& operation)
    {
        const auto error = errorOf(operation);
        if (error != "none")
            log.push_back(error);
    }
    Api::Success success()
    {
        return [this] { log.push_back("success"); };
    }
    Api::Error error()
    {
        return [this](const std::string& text) { log.push_back("error " + text); };
    }
    void fetchInfo()
    {
        api.fetchInfo([this](const Info& info) { log.push_back("info " + info.version); });
    }
    void fetchTags()
    {
        api.fetchTags([this](std::vector<Tag> tags) { log.push_back("tags " + std::to_string(tags.size())); });
    }
};

// One conversation with the state it must leave behind. `pending` is the length of the answer
// queue after `run`, and `waitingForEof` tells whether a list was begun and not yet ended.
struct Scenario {
    const char* name;
    std::function<void(Client&)> run;
    std::vector<std::string> sent;
    std::vector<std::string> log;
    std::size_t pending;
    bool waitingForEof;
};

TEST(Api, QueueScenarios)
{
    const Scenario scenarios[] = {
        {"answers in request order",
            [](Client& c) {
                // Both requests go out before any answer arrives; INFO then serves the first and
                // OK the second.
                c.fetchInfo();
                c.api.removeAllTags(c.success(), c.error());
                c.recv(INFO);
                c.recv("OK");
            },
            {"GET_INFO", "REMOVE_ALL_TAGS"}, {"info 2.4.1", "success"}, 0, false},
        {"OK with nothing pending", [](Client& c) { c.recv("OK"); }, {}, {"runtime: Fail to handle async variant 0"}, 0,
            false},
        {"answers that cannot be reports",
            [](Client& c) {
                // With an empty queue these have no taker and are no reports either. Their places
                // in ServerResponse give the numbers: NOT_GOOD 1, EOF 2, CANNOT_UNDERSTAND 3, TAG
                // 5, INFO 14.
                for (const char* text : {"NOT_GOOD,x", "EOF", "CANNOT_UNDERSTAND", TAG, INFO})
                    c.recv(text);
            },
            {},
            {"runtime: Fail to handle async variant 1", "runtime: Fail to handle async variant 2",
                "runtime: Fail to handle async variant 3", "runtime: Fail to handle async variant 5",
                "runtime: Fail to handle async variant 14"},
            0, false},
        {"empty list",
            [](Client& c) {
                c.fetchTags();
                // EOF without any item is a valid answer and delivers an empty list.
                c.recv("EOF");
            },
            {"GET_TAGS"}, {"tags 0"}, 0, false},
        {"report inside a list answer",
            [](Client& c) {
                c.fetchTags();
                c.recv(TAG);
                // Once the first TAG has opened the list, a report is refused instead of reaching
                // onCoordE, and the request stays pending.
                c.recv(COORD_E);
            },
            {"GET_TAGS"}, {"runtime: Waiting for EOF but received async"}, 1, true},
        {"list goes on after a refused report",
            [](Client& c) {
                c.fetchTags();
                c.recv(TAG);
                c.recv(COORD_E);
                // The refusal above must not drop the items already collected: both tags arrive,
                // hence "tags 2".
                c.recv(TAG);
                c.recv("EOF");
            },
            {"GET_TAGS"}, {"runtime: Waiting for EOF but received async", "tags 2"}, 0, false},
        {"list item of a report kind joins the list",
            [](Client& c) {
                c.api.fetchBatteries(
                    [&c](std::vector<TagBattery> list) { c.log.push_back("batteries " + list.at(0).serial); });
                // TAG_BATTERY is also a report kind, but the pending list request takes
                // precedence, so onTagBattery must stay silent.
                c.recv(TAG_BATTERY);
                c.recv("EOF");
            },
            {"GET_BATTERIES"}, {"batteries 0102"}, 0, false},
        {"anchors list",
            [](Client& c) {
                c.api.fetchAnchors(
                    [&c](std::vector<AnchorCoord> list) { c.log.push_back("anchors " + std::to_string(list.size())); });
                c.recv("ANCHOR_COORD,1A,a,A1,1,2,3,0,0,3");
                c.recv("ANCHOR_COORD,1B,a,A2,1,2,3,0,0,3");
                c.recv("EOF");
                // The list ended with EOF, so the same kind of record now goes to onAnchorCoord.
                c.recv("ANCHOR_COORD,1C,a,A3,1,2,3,0,0,3");
            },
            {"GET_ANCHORS"}, {"anchors 2", "anchor report A3"}, 0, false},
        {"reports with nothing pending",
            [](Client& c) {
                c.recv(COORD_E);
                c.recv(TAG_BATTERY);
                // An empty handler means the report is dropped without an error; the next COORD_E
                // leaves no log entry.
                c.api.onCoordE = nullptr;
                c.recv(COORD_E);
                // The shortest valid RR_L: four fields, hence no anchors. No handler is set for it
                // or for LR, so both pass silently.
                c.recv("RR_L,1,S,9,1");
                c.recv("LR,1");
            },
            {}, {"coordE 0102", "battery report 0102"}, 0, false},
        {"NOT_GOOD and CANNOT_UNDERSTAND reach the error callback",
            [](Client& c) {
                c.api.removeTag("T1", c.success(), c.error());
                c.api.removeAnchor("A1", c.success(), c.error());
                // The answers go to the requests in order: the refusal to REMOVE_TAG, the next one
                // to REMOVE_ANCHOR. The reason is appended only for NOT_GOOD.
                c.recv("NOT_GOOD,no such tag");
                c.recv("CANNOT_UNDERSTAND");
            },
            {"REMOVE_TAG,T1", "REMOVE_ANCHOR,A1"}, {"error NOT_GOOD: no such tag", "error CANNOT_UNDERSTAND"}, 0, false},
        {"CANNOT_UNDERSTAND to GET_INFO stays until clear",
            [](Client& c) {
                c.fetchInfo();
                c.recv("CANNOT_UNDERSTAND");
                // The first failure did not remove the request, so the second message meets the
                // same one and gives the same error.
                c.recv("CANNOT_UNDERSTAND");
            },
            {"GET_INFO"},
            {"runtime: Received CANNOT_UNDERSTAND while waiting for INFO in reply to GET_INFO",
                "runtime: Received CANNOT_UNDERSTAND while waiting for INFO in reply to GET_INFO"},
            1, false},
        {"EOF to GET_INFO",
            [](Client& c) {
                c.fetchInfo();
                c.recv("EOF");
            },
            {"GET_INFO"}, {"runtime: Received unknown response while waiting for INFO in reply to GET_INFO"}, 1, false},
        {"CANNOT_UNDERSTAND in a list keeps it waiting",
            [](Client& c) {
                c.fetchTags();
                c.recv(TAG);
                // Unlike in the GET_INFO case, a list is already open here, so waitingForEof must
                // remain true as well.
                c.recv("CANNOT_UNDERSTAND");
            },
            {"GET_TAGS"}, {"runtime: Received CANNOT_UNDERSTAND response while waiting for list TAG in reply to GET_TAGS"}, 1,
            true},
        {"answer of a later request is a report",
            [](Client& c) {
                c.fetchInfo();
                c.api.removeAllAnchors(c.success(), c.error());
                // OK would suit the second request, but only the front of the queue is asked. It
                // is therefore handled as a report, fails as variant 0, and both requests stay.
                c.recv("OK");
            },
            {"GET_INFO", "REMOVE_ALL_ANCHORS"}, {"runtime: Fail to handle async variant 0"}, 2, false},
        {"malformed answer changes nothing",
            [](Client& c) {
                c.fetchTags();
                // Fails while the record is built, before the queue is touched, so the following
                // EOF still completes an empty list.
                c.recv("TAG,1");
                c.recv("EOF");
            },
            {"GET_TAGS"}, {"invalid: Expect 9 parameters for Tag", "tags 0"}, 0, false},
        {"report kinds in fixed order",
            [](Client& c) {
                // Neither order nor repetition of the input shows in the sentence: CoordE, RrL,
                // CoordE is sent as RR_L,COORD_E.
                const Api::Report some[] = {Api::Report::CoordE, Api::Report::RrL, Api::Report::CoordE};
                c.api.setReportList(some, c.success(), c.error());
                // An empty selection is still sent, as the bare name without fields.
                c.api.setReportList({}, c.success(), c.error());
                const Api::Report all[] = {Api::Report::Calc, Api::Report::LrE, Api::Report::Lr, Api::Report::RraL,
                    Api::Report::CoordE, Api::Report::Coord, Api::Report::RrL};
                c.api.setReportList(all, c.success(), c.error());
                // The valid Coord in front must not cause a partial request: the unknown value
                // throws before anything is sent or queued, leaving three pending.
                const Api::Report unknown[] = {Api::Report::Coord, Api::Report(7)};
                c.call([&] { c.api.setReportList(unknown, c.success(), c.error()); });
            },
            {"SET_REPORT_LIST,RR_L,COORD_E", "SET_REPORT_LIST", "SET_REPORT_LIST,RR_L,RRA_L,COORD,COORD_E,LR,LR_E,CALC"},
            {"invalid: Unknown report type"}, 3, false},
        {"requests and their fields",
            [](Client& c) {
                c.api.setNotifications(Api::NotificationState::On, c.success(), c.error());
                c.api.setNotifications(Api::NotificationState::Off, c.success(), c.error());
                c.api.setTagSampleIntervals("ALL", 100, 100, c.success(), c.error());
                c.api.setTagFiltersBySamples("ALL", 1, 2, -3, c.success(), c.error());
                c.api.setPositioningAlgorithm(2, c.success(), c.error());
                // Takes no callbacks and queues no answer, which is why six sentences leave only
                // five pending; the response arrives through onDcResponse.
                c.api.sendDcCommand("ALL", {"LEND", "ON"});
                c.recv("DC_RESPONSE,a,b,c,d,e");
            },
            {"NOTIFICATIONS,ON", "NOTIFICATIONS,OFF", "SET_TAG_SAMPLE_INTERVALS,ALL,100,100",
                "SET_TAG_FILTERS_BY_SAMPLES,ALL,1,2,-3", "SET_MATH_INPUT_KEY,2", "DC_COMMAND,ALL,LEND,ON"},
            {"dc a"}, 5, false},
        {"refused send queues nothing",
            [](Client& c) {
                // A request may be queued only if its send succeeded; otherwise the INFO below
                // would be matched to a request that never went out.
                c.transport.refuse = true;
                c.call([&] { c.fetchInfo(); });
                c.call([&] { c.api.removeAllTags(c.success(), c.error()); });
                c.transport.refuse = false;
                c.recv(INFO);
            },
            {},
            {"runtime: Socket not connected, fail to send message", "runtime: Socket not connected, fail to send message",
                "runtime: Fail to handle async variant 14"},
            0, false},
        {"answer after clear is a report",
            [](Client& c) {
                c.fetchTags();
                c.recv(TAG);
                // Clearing drops the pending request and also ends the open list. Late answers
                // then fail as reports, while COORD_E is accepted again.
                c.api.clear();
                c.recv("OK");
                c.recv("EOF");
                c.recv(COORD_E);
            },
            {"GET_TAGS"}, {"runtime: Fail to handle async variant 0", "runtime: Fail to handle async variant 2", "coordE 0102"},
            0, false},
        {"a callback queues a new request",
            [](Client& c) {
                // The new request is queued while its predecessor's callback is still running; it
                // must survive the predecessor's removal and receive the EOF.
                c.api.fetchInfo([&c](const Info&) { c.fetchTags(); });
                c.recv(INFO);
                c.recv("EOF");
            },
            {"GET_INFO", "GET_TAGS"}, {"tags 0"}, 0, false},
        {"a callback clears the queue and asks again",
            [](Client& c) {
                c.api.fetchInfo([&c](const Info&) {
                    // The callback empties the queue it was called from and adds a new entry.
                    // Removing the finished request afterwards must not hit that entry, or the
                    // second INFO would find no taker.
                    c.api.clear();
                    c.fetchInfo();
                });
                c.api.removeAllTags(c.success(), c.error());
                c.recv(INFO);
                c.recv(INFO);
            },
            {"GET_INFO", "REMOVE_ALL_TAGS", "GET_INFO"}, {"info 2.4.1"}, 0, false},
        {"a callback of unknown result",
            [](Client& c) {
                // Placed straight into the queue, since the value 7 is to stand for a result the
                // api does not know. The error leaves the entry pending.
                c.api.answerCallbacks.push_back(
                    {{"OK"}, [](const ServerResponse&) { return static_cast<Api::AnswerCallbackResult>(7); }});
                c.recv("OK");
            },
            {}, {"runtime: Unknown return type "}, 1, false},
    };
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.name);
        // Built anew for each scenario, so no queue entry, log line or handler change carries
        // over.
        Client client;
        s.run(client);
        EXPECT_EQ(client.transport.sent, s.sent);
        EXPECT_EQ(client.log, s.log);
        EXPECT_EQ(client.api.answerCallbacks.size(), s.pending);
        EXPECT_EQ(client.api.waitingForEof, s.waitingForEof);
    }
}

} // namespace
