/*
 * Drives a TesmirOscFeedback over the small fixture show and checks what each pass hands on: which
 * addresses, with which arguments, and what is reported instead when a value or name cannot be
 * sent. Most tests share one cycle: change objects of the show, run a pass, then compare the
 * recorded messages, which makes the order of passes matter, since a pass compares with what
 * earlier passes stored. The stored entries, the warnings and the errors outlive a pass, while the
 * recorded messages are replaced by it. Later tests go further along the path, encoding messages
 * into datagrams, dispatching them back to the show, and comparing directly written bytes with
 * encoded maps.
 */
#include "outputs/osc/TesmirOscFeedback.h"
#include "outputs/osc/tests/TesmirOscShow.h"
#include "outputs/osc/tests/OscSamples.h"

#include "outputs/osc/OscMessageConverter.h"
#include "outputs/osc/OscUdpServer.h"
#include "outputs/osc/TesmirOscDispatcher.h"

#include "common/testing/MallocCounter.h"

#include <QVector2D>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace tesmir {
namespace {

using tesmir::testing::arg;

using namespace std::chrono_literals;

// The fixture's show reported by a feedback that records every message of a pass.
struct FeedbackRig : test::TesmirOscShow {
    // The fixture is the base class, so the show exists before the feedback gets its address and
    // outlives it on destruction.
    FeedbackRig()
    {
        // With a period of 0 unchanged values are not repeated, which lets the tests read any
        // message of a later pass as a change. Tests of the period set their own.
        feedback.setUpdateMs(0);
        feedback.setShow(&show);
        QObject::connect(&feedback, &TesmirOscFeedback::feedback, [this](const QVariantMap& osc) {
            sent.insert(osc.value(QStringLiteral("address")).toString(), osc.value(QStringLiteral("args")).toList());
        });
        // Errors pile up over all passes of a test, unlike `sent`; the checks that something is
        // reported once depend on that.
        QObject::connect(&feedback, &TesmirOscFeedback::feedbackError, [this](const QString& e) { errors << e; });
    }

    // The messages of one pass, by address.
    QMap<QString, QVariantList> pass(std::chrono::milliseconds elapsed = 33ms)
    {
        // Emptied first, so the result holds this pass alone. The connections have no context
        // object and run inside the emit, so the map is filled by the time update() returns. Being
        // a QMap, it lists addresses in sorted order, not in the order sent, and keeps the last
        // message if an address comes twice.
        sent.clear();
        feedback.update(elapsed);
        return sent;
    }

    TesmirOscFeedback feedback;
    QMap<QString, QVariantList> sent;
    QStringList errors;
};

// The first pass finds an empty store and sends everything; the second finds equal values and
// sends nothing. A value counts as one unit: moving z from 3 to 4 sends all three coordinates
// again under the one position key.
TEST(TesmirOscFeedback, SendsNewAndChangedValuesOnly)
{
    FeedbackRig rig;
    rig.alice->setPosition({1, 2, 3});
    rig.mainStage->setManual(true);
    // The names A and a give the same address part, so both targets compete for targets/a.
    // Different predictions show which of them the key reports.
    rig.upperA->setPrediction(1);
    rig.lowerA->setPrediction(2);
    const auto first = rig.pass();
    EXPECT_EQ(first.value("/tesmir/targets/alice/position"), QVariantList({arg("f", 1.f), arg("f", 2.f), arg("f", 3.f)}));
    EXPECT_EQ(first.value("/tesmir/targets/main_stage/manual"), QVariantList({arg("i", 1)}));
    EXPECT_EQ(first.value("/tesmir/targets/a/prediction"), QVariantList({arg("i", 1)})) << "the first of A and a";
    EXPECT_EQ(first.value("/tesmir/uwb/use_main_eliko_server"), QVariantList({arg("i", 1)}));
    EXPECT_EQ(first.value("/tesmir/ossels/cam_left/port"), QVariantList({arg("i", 9124)}));
    EXPECT_TRUE(first.contains("/tesmir/ossels/cam_left/cameras/ir_1/fps"));
    EXPECT_TRUE(first.contains("/tesmir/action_groups/lights/actions/fade/enabled"));
    EXPECT_TRUE(first.contains("/tesmir/modules/lamp_desk/info_message"));
    EXPECT_FALSE(first.contains("/tesmir/modules/lamp_desk/connected")) << "no connection state offered";
    EXPECT_FALSE(first.contains("/tesmir/ossels/cam_left/temperature"));
    EXPECT_FALSE(first.contains("/tesmir/ossels/cam_left/cameras/ir_1/temperature"));
    // Equal sizes mean that every stored entry went out under an address of its own, as two
    // messages with one address would count once in the map.
    EXPECT_EQ(first.size(), rig.feedback.entries().size());

    EXPECT_TRUE(rig.pass().isEmpty()) << "a still show sends nothing";
    rig.alice->setPosition({1, 2, 4});
    const auto moved = rig.pass();
    EXPECT_EQ(moved.keys(), QStringList{"/tesmir/targets/alice/position"});

    // Clearing drops the stored values but not the show, so the next pass treats every value as
    // new.
    rig.feedback.clear();
    EXPECT_EQ(rig.pass().size(), first.size()) << "after a clear everything goes again";
}

TEST(TesmirOscFeedback, PeriodRepeatsUnchangedValues)
{
    FeedbackRig rig;
    rig.feedback.setUpdateMs(1000);
    // Sends the new values and leaves the period at 0. Were these 33 ms counted, 1000 ms would be
    // reached at tick 30 of the loop instead of 31.
    rig.pass();
    const QString key = QStringLiteral("/tesmir/targets/alice/position");
    std::vector<int> repeatedAt;
    for (int tick = 1; tick <= 70; ++tick) {
        if (rig.pass(33ms).contains(key))
            repeatedAt.push_back(tick);
    }
    // 30 ticks make 990 ms and 31 make 1023 ms. The 23 ms over are dropped: carried on, they would
    // bring the second repeat to tick 61, as 23 + 30 * 33 is 1013.
    EXPECT_EQ(repeatedAt, std::vector<int>({31, 62})) << "on the first tick that reaches 1000 ms, then from 0 again";
}

// Addresses are built from names, so a rename moves the keys of an object. The old key goes to
// another object of the same address part, if there is one, and otherwise leaves the store.
TEST(TesmirOscFeedback, KeysFollowNames)
{
    FeedbackRig rig;
    rig.lowerA->setPosition({5, 5, 5});
    rig.alice->setName(QStringLiteral("Front Stage/Left"));
    EXPECT_TRUE(rig.pass().contains("/tesmir/targets/front_stage%2Fleft/position"));

    // With upperA gone to b, lowerA is the sole claimant of targets/a. The key survives, and is
    // sent in the same pass for its new owner.
    rig.upperA->setName(QStringLiteral("B"));
    const auto renamed = rig.pass();
    EXPECT_TRUE(renamed.contains("/tesmir/targets/b/position"));
    EXPECT_TRUE(renamed.contains("/tesmir/targets/a/position")) << "a now reports the other target";
    // Now no target answers to a, so its entry has to go, not merely fall silent; a stale entry
    // would keep a value that belongs to nobody.
    rig.lowerA->setName(QStringLiteral("C"));
    const auto gone = rig.pass();
    EXPECT_FALSE(gone.contains("/tesmir/targets/a/position"));
    EXPECT_TRUE(gone.contains("/tesmir/targets/c/position"));
    EXPECT_FALSE(rig.feedback.entries().contains(QStringLiteral("targets/a/position")));

    // The group's name stands in the middle of its actions' addresses, so the keys of the actions
    // change although the actions themselves did not.
    rig.group->setName(QStringLiteral("Sound"));
    EXPECT_TRUE(rig.pass().contains("/tesmir/action_groups/sound/actions/fade/enabled")) << "nested keys follow too";
}

// Some keys exist just while an availability flag is set, and integers wider than 32 bits are held
// at the limits of int.
TEST(TesmirOscFeedback, ConditionalKeysAndWideIntegers)
{
    FeedbackRig rig;
    // This flag of the device governs the camera's temperature as well as its own; clearing it
    // further down removes both entries.
    rig.device->setTemperatureAvailable(true);
    rig.device->setTemperature(41.5);
    // Held at the limit, this becomes 2147483647. Cut to its low 32 bits it would read 705032704,
    // a believable but wrong bandwidth.
    rig.device->setBandwidth(5'000'000'000ull);
    rig.camera->setTemperature(30.f);
    rig.module->setConnectionAvailable(true);
    // The state goes out as a flag: 3 is reported as 1, not as the number itself.
    rig.module->setConnectionState(3);
    rig.module->setRxAvailable(true);
    // The largest unsigned value would turn into -1 if simply cut to an int, so it checks the
    // upper limit at its extreme.
    rig.module->setRxBytesPerSeconds(std::numeric_limits<quint64>::max());
    const auto first = rig.pass();
    EXPECT_EQ(first.value("/tesmir/ossels/cam_left/temperature"), QVariantList({arg("f", 41.5f)}));
    EXPECT_EQ(first.value("/tesmir/ossels/cam_left/cameras/ir_1/temperature"), QVariantList({arg("f", 30.f)}));
    EXPECT_EQ(first.value("/tesmir/ossels/cam_left/bandwidth"), QVariantList({arg("i", 2147483647)}));
    EXPECT_EQ(first.value("/tesmir/modules/lamp_desk/connected"), QVariantList({arg("i", 1)}));
    EXPECT_EQ(first.value("/tesmir/modules/lamp_desk/rx_bytes_per_second"), QVariantList({arg("i", 2147483647)}));

    // Taking keys out of the middle of the store is the delicate case: entries after them must
    // stay tied to their own objects. The pass here removes them, and the next one changes values
    // on both sides of the gap.
    rig.device->setTemperatureAvailable(false);
    rig.pass();
    const auto& entries = rig.feedback.entries();
    EXPECT_FALSE(entries.contains(QStringLiteral("ossels/cam_left/temperature")));
    EXPECT_FALSE(entries.contains(QStringLiteral("ossels/cam_left/cameras/ir_1/temperature")));

    // The keys left behind the forgotten ones still reach their own values.
    rig.camera->setTemperature(31.f);
    rig.module->setRxBytesPerSeconds(12);
    rig.alice->setPosition({7, 8, 9});
    const auto after = rig.pass();
    // The exact list matters more than the values: a key shifted onto a neighbour's value would
    // look changed and appear here as an extra message.
    EXPECT_EQ(after.keys(),
        QStringList({"/tesmir/modules/lamp_desk/rx_bytes_per_second", "/tesmir/targets/alice/position"}));
    EXPECT_EQ(after.value("/tesmir/modules/lamp_desk/rx_bytes_per_second"), QVariantList({arg("i", 12)}));
    EXPECT_EQ(after.value("/tesmir/targets/alice/position"), QVariantList({arg("f", 7.f), arg("f", 8.f), arg("f", 9.f)}));
    EXPECT_TRUE(rig.pass().isEmpty());
}

// Adding or removing an object shifts those around it, yet must not make their unchanged values go
// out again or under another's address.
TEST(TesmirOscFeedback, ObjectsThatComeAndGoLeaveTheOthersOnTheirKeys)
{
    FeedbackRig rig;
    rig.pass();
    rig.show.targetList()->eraseImpl(rig.alice->uid());
    // Changed in the same pass as the removal, so the feedback has to sort out both at once. One
    // message is expected, although alice's removal touches the list that holds upperA.
    rig.upperA->setPrediction(9);
    const auto removed = rig.pass();
    EXPECT_EQ(removed.keys(), QStringList{"/tesmir/targets/a/prediction"}) << "A still goes first on the key it shares with a";
    EXPECT_FALSE(rig.feedback.entries().contains(QStringLiteral("targets/alice/position")));

    Target* zed = rig.show.targetList()->insert(1, [](Target* t) { t->setName(QStringLiteral("Zed")); });
    // A change to an existing target coincides with the arrival of Zed; the 250 must still be
    // found under main_stage.
    rig.mainStage->setSmoothingTime(250);
    const auto added = rig.pass();
    EXPECT_TRUE(added.contains("/tesmir/targets/zed/position"));
    EXPECT_EQ(added.value("/tesmir/targets/main_stage/smoothing"), QVariantList({arg("i", 250)}));
    zed->setPosition({1, 1, 1});
    // Zed's other values were stored when it first appeared, so from its second pass on it is
    // treated like any older object and sends its changes alone.
    EXPECT_EQ(rig.pass().keys(), QStringList{"/tesmir/targets/zed/position"});
    EXPECT_TRUE(rig.pass().isEmpty());

    // One held deep inside comes in between: the objects after it keep their keys and values.
    rig.param(1, "level", fbs::ActionParamType::Int, 4);
    // The port belongs to a device, outside the action groups where the new parameter appears.
    // Both are sent and nothing else, so the insertion disturbed no other key.
    rig.device->setPort(9125);
    EXPECT_EQ(rig.pass().keys(),
        QStringList({"/tesmir/action_groups/lights/actions/fade/parameters/level", "/tesmir/ossels/cam_left/port"}));
    EXPECT_TRUE(rig.pass().isEmpty());
}

// One value without an OSC form must not end the pass: it is reported, left out, and the messages
// beside it go on.
TEST(TesmirOscFeedback, AnUnsendableValueIsReportedOnceAndTheRestStillGoes)
{
    FeedbackRig rig;
    // Each of the later 100 ms passes reaches the period, which gives the failing value a chance
    // to be reported again at every repeat.
    rig.feedback.setUpdateMs(100);
    rig.param(1, "tint", fbs::ActionParamType::Color, QColor(Qt::red));
    rig.param(2, "level", fbs::ActionParamType::Int, 4);
    const auto first = rig.pass();
    EXPECT_EQ(rig.errors, QStringList{"Unsupported variant QColor"});
    EXPECT_FALSE(first.contains("/tesmir/action_groups/lights/actions/fade/parameters/tint"));
    EXPECT_EQ(first.value("/tesmir/action_groups/lights/actions/fade/parameters/level"), QVariantList({arg("i", 4)}));
    EXPECT_TRUE(first.contains("/tesmir/targets/alice/position"));
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_TRUE(rig.pass(100ms).contains("/tesmir/targets/alice/position")) << "the period repeats the others";
    // A different colour is a changed value but just as unsendable, and adds no second error: the
    // report is tied to the key, not to the value.
    rig.action->params()->item(1)->setValue(QColor(Qt::blue));
    rig.pass();
    EXPECT_EQ(rig.errors.size(), 1);
}

// Every message handed on must leave as one datagram.
bool encodes(const QMap<QString, QVariantList>& sent)
{
    // The buffer has the size the server uses for a datagram, so a message that fails to encode
    // here would not fit there either.
    std::vector<std::uint8_t> datagram(OscUdpServer::DATAGRAM_SIZE);
    for (auto message = sent.cbegin(); message != sent.cend(); ++message) {
        QString error;
        const QVariantMap osc{{QStringLiteral("address"), message.key()}, {QStringLiteral("args"), message.value()}};
        // Either sign counts as a failure: no bytes written, or an error text. One bad message
        // fails the whole pass.
        if (OscMessageConverter::makePacket(osc, datagram.data(), datagram.size(), error) == 0 || !error.isEmpty())
            return false;
    }
    return true;
}

TEST(TesmirOscFeedback, AnObjectWhoseMessagesCannotFitIsSkippedOnceAndTheRestStillGoes)
{
    // Each case renames one object of the fixture. The callback takes the base type, so a
    // FeedbackRig can be passed straight in.
    struct Case {
        const char* label;
        std::function<void(test::TesmirOscShow&, const QString&)> name;
        const char* skipped; // the start of the warning
        const char* silent;  // a key under the object, or held by it
    };
    const std::vector<Case> cases = {
        {"target", [](test::TesmirOscShow& s, const QString& n) { s.mainStage->setName(n); }, "Skip targets/xxx",
            "/tesmir/targets/x"},
        {"area", [](test::TesmirOscShow& s, const QString& n) { s.area->setName(n); }, "Skip action_areas/xxx",
            "/tesmir/action_areas/x"},
        {"group, with its actions", [](test::TesmirOscShow& s, const QString& n) { s.group->setName(n); },
            "Skip action_groups/xxx", "/tesmir/action_groups/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FeedbackRig rig;
        QStringList skipped;
        QObject::connect(&rig.feedback, &TesmirOscFeedback::objectSkipped, [&](const QString& s) { skipped << s; });
        c.name(rig, QString(10'000, QLatin1Char('x')));
        for (int tick = 0; tick < 5; ++tick) {
            // Keeps every pass busy with one real change, so the long name is met again in passes
            // that do send something.
            rig.alice->setPosition({float(tick), 0, 0});
            const auto sent = rig.pass();
            EXPECT_TRUE(sent.contains("/tesmir/targets/alice/position")) << "tick " << tick;
            EXPECT_TRUE(encodes(sent));
            // The prefix also covers what the object holds: for the group, an action's address
            // would begin with the same /tesmir/action_groups/x.
            for (const QString& address : sent.keys())
                EXPECT_FALSE(address.startsWith(QLatin1String(c.silent))) << address.left(60).toStdString();
        }
        // ASSERT rather than EXPECT, as front() on an empty list below would be undefined.
        ASSERT_EQ(skipped.size(), 1) << "one warning while the name stays";
        EXPECT_TRUE(skipped.front().startsWith(QLatin1String(c.skipped))) << skipped.front().toStdString();
        EXPECT_TRUE(skipped.front().contains(QLatin1String("10000 characters")));
        EXPECT_LT(skipped.front().size(), 200) << "the name is shown by its start";
        EXPECT_TRUE(rig.errors.isEmpty());

        // Another name of the same length warns anew, so the memory of the warning follows the
        // name and not the object or the size.
        c.name(rig, QString(10'000, QLatin1Char('y')));
        rig.pass();
        EXPECT_EQ(skipped.size(), 2) << "again after the name changed";
        c.name(rig, QStringLiteral("Short"));
        EXPECT_TRUE(encodes(rig.pass()));
        EXPECT_EQ(skipped.size(), 2);
    }
}

// Walks a name through 80 lengths around the point where its messages stop fitting. Whatever is
// handed on must encode, with no length at which the feedback accepts what the encoder refuses.
TEST(TesmirOscFeedback, NamesAtTheEdgeOfADatagramAreSentWholeOrSkipped)
{
    FeedbackRig rig;
    QStringList skipped;
    QObject::connect(&rig.feedback, &TesmirOscFeedback::objectSkipped, [&](const QString& s) { skipped << s; });
    int sentWhole = 0;
    for (int length = 8100; length < 8180; ++length) {
        QString name(length, QLatin1Char('z'));
        // Odd lengths start with é, which takes six characters in the address, %C3%A9. A name of
        // 8101 characters thus becomes a part of 8106, and a limit counted in characters of the
        // name would be off by five.
        if (length % 2)
            name[0] = QChar(0xE9); // two bytes in UTF-8
        rig.mainStage->setName(name);
        const auto sent = rig.pass();
        EXPECT_TRUE(encodes(sent)) << length;
        // The address is put together from the raw name, so this counts names made of z alone;
        // those with é go out in escaped form.
        sentWhole += sent.contains(QStringLiteral("/tesmir/targets/%1/position").arg(name)) ? 1 : 0;
    }
    // Both outcomes must occur, which proves that the range of lengths really spans the limit.
    EXPECT_GT(sentWhole, 0);
    EXPECT_FALSE(skipped.isEmpty());
}

// Here the name fits and one value does not, so the module stays and loses a single key, reported
// as an error rather than as a skipped object.
TEST(TesmirOscFeedback, ATextValueThatCannotFitIsReportedOnce)
{
    FeedbackRig rig;
    rig.module->setDescription(QString(10'000, QLatin1Char('d')));
    for (int tick = 0; tick < 3; ++tick) {
        rig.alice->setPosition({float(tick), 0, 0});
        const auto sent = rig.pass();
        EXPECT_TRUE(sent.contains("/tesmir/targets/alice/position"));
        EXPECT_FALSE(sent.contains("/tesmir/modules/lamp_desk/description"));
        // The first pass sends the flag as new. Later passes leave it out because it did not
        // change, hence the condition on the tick.
        EXPECT_TRUE(sent.contains("/tesmir/modules/lamp_desk/enabled") || tick > 0);
        EXPECT_TRUE(encodes(sent));
    }
    ASSERT_EQ(rig.errors.size(), 1);
    EXPECT_TRUE(rig.errors.front().startsWith(QLatin1String("modules/lamp_desk/description: a text of 10000 characters")))
        << rig.errors.front().toStdString();
}

TEST(TesmirOscFeedback, WithoutAShowTheStoreEmpties)
{
    FeedbackRig rig;
    rig.pass();
    // Without a show the next pass empties the store, which is why setting the same show again
    // sends its values anew although none of them changed.
    rig.feedback.setShow(nullptr);
    EXPECT_TRUE(rig.pass().isEmpty());
    EXPECT_TRUE(rig.feedback.entries().isEmpty());
    rig.feedback.setShow(&rig.show);
    EXPECT_FALSE(rig.pass().isEmpty());
}

// Fixes the mapping from a value to OSC arguments: vectors spread into one float per coordinate,
// doubles become floats, booleans 0 or 1, and whole numbers stop at the limits of int, so
// 4'000'000'000 gives 2147483647.
TEST(TesmirOscFeedback, Arguments)
{
    // An invalid variant still yields one argument, of type N and without a value entry.
    const auto N = QVariantList{QVariantMap{{QStringLiteral("type"), QStringLiteral("N")}}};
    const std::vector<std::pair<QVariant, QVariantList>> cases = {
        {QVector3D(1, 2, 3), {arg("f", 1.f), arg("f", 2.f), arg("f", 3.f)}},
        {QVector2D(1, 2), {arg("f", 1.f), arg("f", 2.f)}},
        {0.5, {arg("f", 0.5f)}},
        {1.5f, {arg("f", 1.5f)}},
        {-7, {arg("i", -7)}},
        {4'000'000'000u, {arg("i", 2147483647)}},
        {qlonglong(-5'000'000'000), {arg("i", std::numeric_limits<int>::min())}},
        {qulonglong(12), {arg("i", 12)}},
        {QStringLiteral("x"), {arg("s", QStringLiteral("x"))}},
        {false, {arg("i", 0)}},
        {QVariant(), N},
    };
    for (const auto& [value, args] : cases) {
        // typeName() is null for the invalid variant, so the trace needs a label of its own.
        SCOPED_TRACE(value.typeName() ? value.typeName() : "invalid");
        EXPECT_EQ(TesmirOscFeedback::toOscArguments(value), args);
    }
    // Called directly, the conversion throws; a pass that meets such a value emits feedbackError
    // instead.
    EXPECT_THROW(TesmirOscFeedback::toOscArguments(QColor(Qt::red)), std::invalid_argument);
}

// Lower case, blanks as '_' (trimmed, a run as one), and what OSC reserves in an address, the '%'
// and anything outside printable ASCII as %XX of UTF-8.
TEST(TesmirOscFeedback, NamesAsAddressParts)
{
    // The percent sign is itself escaped, 50% becoming 50%25, so text in a name cannot be mistaken
    // for an escape. Letters of the name become lower case, while the hex digits of escapes stay
    // upper case.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("Main Stage"), QStringLiteral("main_stage")},
        {QStringLiteral(" Front  Stage/Left "), QStringLiteral("front_stage%2Fleft")},
        {QStringLiteral("Lead #1"), QStringLiteral("lead_%231")},
        {QStringLiteral("a*b?c,d"), QStringLiteral("a%2Ab%3Fc%2Cd")},
        {QStringLiteral("[x]{y}"), QStringLiteral("%5Bx%5D%7By%7D")},
        {QStringLiteral("50%"), QStringLiteral("50%25")},
        {QStringLiteral("Zo\u00e9"), QStringLiteral("zo%C3%A9")},
        {QStringLiteral("Target (2); a.b-c!"), QStringLiteral("target_(2);_a.b-c!")},
    };
    for (const auto& [name, part] : cases)
        EXPECT_EQ(TesmirOscFeedback::escapeOscName(name), part) << name.toStdString();
}

// Every name the feedback sends stands in its address as one part free of what OSC reserves
// there; sent back as bytes, the address reaches the object it came from and no other.
TEST(TesmirOscFeedback, EveryNameSentReachesItsObjectWhenSentBack)
{
    // Several names are Alice plus a null, a byte order mark or half a surrogate pair. Dropping
    // such a character anywhere on the way would make them meet the fixture's own alice.
    const QStringList names = {QStringLiteral("Front #1"), QStringLiteral("Lead*"), QStringLiteral("Left, Right"),
        QStringLiteral("Stage/Left"), QStringLiteral("Who?"), QStringLiteral("[Solo]"), QStringLiteral("{Band}"),
        QStringLiteral("Back Stage"), QStringLiteral(" Padded  Name "), QStringLiteral("50%"), QStringLiteral("%41"),
        QStringLiteral("a\\b"), QStringLiteral("tab\there"), QStringLiteral("Zo\u00e9"), QStringLiteral("\u00c9CRAN"),
        QStringLiteral("\u65e5\u672c"), QStringLiteral("\U0001F3AD Mask"), QStringLiteral("\u0130stanbul"),
        QStringLiteral("\u03a9"), QStringLiteral("Alice") + QChar(0) + QStringLiteral("2"), QStringLiteral("\uFEFFAlice"),
        QStringLiteral("Alice") + QChar(0xD800), QChar(0xDC00) + QStringLiteral("Alice"),
        QStringLiteral("Desk ") + QChar(0xD800) + QStringLiteral("B")};
    FeedbackRig rig;
    TesmirOscDispatcher dispatcher;
    dispatcher.setShow(&rig.show);
    dispatcher.setEditStackProvider([&rig] { return rig.editStack(); });
    QStringList refused;
    QObject::connect(&dispatcher, &TesmirOscDispatcher::dispatchError, [&refused](const QString& e) { refused << e; });
    std::vector<Target*> targets;
    for (int i = 0; i < names.size(); ++i) {
        targets.push_back(rig.target(std::uint32_t(10 + i), names[i]));
        // The x coordinate repeats the uid and serves as a tag: the address part can be learnt
        // from the messages themselves, without calling the escaping under test.
        targets.back()->setPosition({float(10 + i), 0, 0});
    }
    // Each target's name part, found by the position it reports.
    const QString prefix = QStringLiteral("/tesmir/targets/");
    const QString suffix = QStringLiteral("/position");
    std::map<int, QString> parts;
    const auto sent = rig.pass();
    for (auto it = sent.begin(); it != sent.end(); ++it) {
        if (it.key().startsWith(prefix) && it.key().endsWith(suffix))
            parts[qRound(it.value().first().toMap().value(QStringLiteral("value")).toFloat())] =
                it.key().mid(prefix.size(), it.key().size() - prefix.size() - suffix.size());
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const int uid = int(10 + i);
        SCOPED_TRACE(names[int(i)].toStdString());
        // If two names shared an address, one target would report and the other's number would be
        // missing here. It also keeps parts[uid] from inserting an empty part.
        ASSERT_EQ(parts.count(uid), 1u);
        const QString& part = parts[uid];
        for (const QChar c : part)
            EXPECT_TRUE(c.unicode() > 0x20 && c.unicode() < 0x7F && !QStringLiteral("#*,/?[]{}").contains(c)) << part.toStdString();
        std::array<std::uint8_t, 256> packet{};
        QString error;
        // The prediction sent back is the target's own uid, so a packet that lands on the wrong
        // object leaves a telling number there.
        const QVariantMap reply{{QStringLiteral("address"), prefix + part + QStringLiteral("/prediction")},
            {QStringLiteral("args"), QVariantList{arg("i", uid)}}};
        const std::size_t size = OscMessageConverter::makePacket(reply, packet.data(), packet.size(), error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // An accepted packet returns an empty text; refusals that come as a signal are gathered in
        // `refused` and checked after the loop.
        EXPECT_EQ(dispatcher.dispatchPacket(packet.data(), size), QString());
    }
    EXPECT_TRUE(refused.isEmpty()) << refused.join('\n').toStdString();
    // Checked after all packets are through, so that a later one overwriting an earlier target
    // would also be found.
    for (std::size_t i = 0; i < targets.size(); ++i)
        EXPECT_EQ(targets[i]->prediction(), int(10 + i)) << names[int(i)].toStdString();
    // Alice was sent nothing, so any value other than 0 means that one of the similar names was
    // resolved to her.
    EXPECT_EQ(rig.alice->prediction(), 0);
}

// A blank name would put an empty part into the address, which no one can send back: the object
// is left out, with all it holds, and the log says so once while the name stays.
TEST(TesmirOscFeedback, AnObjectOfBlankNameIsLeftOutAndSaidOnce)
{
    FeedbackRig rig;
    QStringList skipped;
    QObject::connect(&rig.feedback, &TesmirOscFeedback::objectSkipped, [&](const QString& s) { skipped << s; });
    Target* unnamed = rig.target(7, QString());
    rig.target(8, QStringLiteral("   "));
    rig.group->setName(QStringLiteral(" "));
    for (int tick = 0; tick < 3; ++tick) {
        // Moving the unnamed target gives it a fresh value in every pass, which must lead neither
        // to a message nor to another warning.
        unnamed->setPosition({float(tick), 0, 0});
        rig.alice->setPosition({float(tick), 0, 0});
        const auto sent = rig.pass();
        EXPECT_TRUE(sent.contains("/tesmir/targets/alice/position")) << "tick " << tick;
        for (const QString& address : sent.keys()) {
            // An empty part would show as a double slash, as in /tesmir/targets//position, or as a
            // slash at the end.
            EXPECT_FALSE(address.contains(QLatin1String("//")) || address.endsWith(QLatin1Char('/'))) << address.toStdString();
            EXPECT_FALSE(address.startsWith(QLatin1String("/tesmir/action_groups/"))) << address.toStdString();
        }
    }
    EXPECT_EQ(skipped, QStringList({QStringLiteral("Skip uid 7 of targets/: a blank name has no address"),
                           QStringLiteral("Skip uid 8 of targets/: a blank name has no address"),
                           QStringLiteral("Skip uid 1 of action_groups/: a blank name has no address")}));
    unnamed->setName(QStringLiteral("Named"));
    EXPECT_TRUE(rig.pass().contains("/tesmir/targets/named/position"));
    // Uid 8 and the group are still blank in this pass; their silence shows that naming one object
    // does not renew the warnings of the others.
    EXPECT_EQ(skipped.size(), 3);
}

// Written straight from its value, a message is the one its map form writes, whatever the value.
// A value that keeps changing is written again without allocating.
TEST(TesmirOscFeedback, MessagesWrittenFromTheirValuesAreTheBytesOfTheirMaps)
{
    test::TesmirOscShow rig;
    ActionParam* level = rig.param(1, "level", fbs::ActionParamType::Int, 0);
    TesmirOscFeedback feedback;
    feedback.setUpdateMs(0);
    feedback.setShow(&rig.show);
    const QString address = QStringLiteral("/tesmir/action_groups/lights/actions/fade/parameters/level");
    const QByteArray addressBytes = address.toUtf8();
    QByteArray written;
    QVariantList unwritten;
    std::size_t bytes = 0;
    // The first callback receives finished packets, the second messages in map form. A packet
    // begins with its address, which is how the one under test is picked out; the byte count
    // covers all packets.
    feedback.setSink({[&](const QByteArray& packet) {
                          bytes += std::size_t(packet.size());
                          if (packet.startsWith(addressBytes))
                              written = packet;
                      },
        [&](const QVariantMap& message) { unwritten.append(message); }});
    // The expected bytes, made the longer way: value to arguments, arguments to map, map to
    // packet.
    const auto mapBytes = [&](const QVariant& value) {
        std::vector<std::uint8_t> datagram(OscUdpServer::DATAGRAM_SIZE);
        QString error;
        const QVariantMap osc{{QStringLiteral("address"), address},
            {QStringLiteral("args"), TesmirOscFeedback::toOscArguments(value)}};
        const auto size = OscMessageConverter::makePacket(osc, datagram.data(), datagram.size(), error);
        return QByteArray(reinterpret_cast<const char*>(datagram.data()), int(size));
    };
    const QVariant values[] = {QVector3D(1, 2, 3), QVector2D(1, 2), 0.5, 1.5f, -7, 4'000'000'000u,
        qlonglong(-5'000'000'000), qulonglong(12), QStringLiteral("x"), QStringLiteral("Fl\u00e8che \u2192"), true,
        QVariant()};
    for (const QVariant& value : values) {
        SCOPED_TRACE(value.typeName() ? value.typeName() : "invalid");
        level->setValue(value);
        // Without this, a value that was not written would be compared with the packet of the
        // value before it.
        written.clear();
        feedback.update(33ms);
        EXPECT_EQ(written, mapBytes(value));
    }
    EXPECT_TRUE(unwritten.isEmpty());

    // Settles the message as one float argument and lets the buffers reach their size before
    // anything is counted; 3.5 then needs no more room than 2.0 did.
    for (double step = 0; step < 3; ++step) {
        level->setValue(step);
        feedback.update(33ms);
    }
    const std::size_t before = bytes;
    // Held, the last message would be copied at its next writing.
    written.clear();
    std::size_t allocations = 0;
    {
        // Set before the counter starts, so what storing the value may allocate is not charged to
        // the pass.
        level->setValue(3.5);
        const common::testing::MallocCounter counter;
        feedback.update(33ms);
        allocations = counter.allocations();
    }
    // Guards the check below: a pass that wrote nothing would also allocate nothing.
    EXPECT_GT(bytes, before);
    EXPECT_EQ(allocations, 0u);
}

} // namespace
} // namespace tesmir
