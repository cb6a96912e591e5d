/*
 * Builds a show tree with fixed children, saves it to bytes, loads those bytes into a fresh tree
 * and compares the two object by object through their Qt properties. Document supplies the tree,
 * fill gives its lists and timecode their content, and objects flattens both trees into the same
 * order so that they can be compared by index. A second test loads beacon items that carry no data
 * of their own. The last one drives the list and reference types from QML, where the type
 * registration has to come before the component is compiled.
 */
#include "model/show/ActionAreaList.h"
#include "model/show/ActionAreaReference.h"
#include "model/show/ActionAreaType.h"
#include "model/show/ImuBeaconList.h"
#include "model/QmlTypes.h"
#include "model/show/TargetList.h"
#include "model/show/TargetReference.h"
#include "model/show/Timecode.h"
#include "model/show/TrackerList.h"
#include "model/show/TrackerReference.h"
#include "model/show/Uwb.h"
#include "model/show/UwbAnchorList.h"
#include "model/show/UwbTagList.h"
#include "model/testing/TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace tesmir {
namespace {

using test::Bytes;

// The show's fixed children this library holds, at the show's uids.
class Document : public netrep::model::Object {
public:
    // The children already exist here, because default member initialisers run before the
    // constructor body. The uids must stay as they are: loading matches a stored child by its uid,
    // and the test with bare beacons counts on 11.
    Document()
    {
        registerPersistentChild(1, targets);
        registerPersistentChild(2, trackers);
        registerPersistentChild(6, areas);
        registerPersistentChild(11, beacons);
        registerPersistentChild(13, timecode);
        registerPersistentChild(14, uwb);
    }

    // Every item of every list, and the timecode, by name.
    std::vector<std::pair<std::string, const QObject*>> objects() const
    {
        // Names join kind and uid, as in "target9", so an item that came back under another uid
        // shows up as a name mismatch.
        std::vector<std::pair<std::string, const QObject*>> all{{"timecode", timecode}};
        const auto add = [&](const char* kind, const netrep::obj::ObjectNode& list) {
            for (const auto& [uid, item] : list.replicatedChildren())
                all.emplace_back(kind + std::to_string(uid), dynamic_cast<const QObject*>(item));
        };
        add("target", *targets);
        add("tracker", *trackers);
        add("area", *areas);
        add("beacon", *beacons);
        add("tag", *uwb->tags());
        add("anchor", *uwb->anchors());
        return all;
    }

    TargetList* targets = new TargetList(this);
    TrackerList* trackers = new TrackerList(this);
    ActionAreaList* areas = new ActionAreaList(this);
    ImuBeaconList* beacons = new ImuBeaconList(this);
    Timecode* timecode = new Timecode(this);
    Uwb* uwb = new Uwb(this);
};

// Several values differ from what a new object holds but equal what the table schema assumes for
// an absent field, such as 10 prediction samples against 1 in a new target. A reader that skipped
// absent fields would keep the 1 and fail the comparison.
void fill(Document& show)
{
    show.targets->append([](Target* t) {
        t->setName("Ana");
        // QColor equality also compares the colour spec, so a CMYK colour that came back converted
        // to RGB would not be equal.
        t->setColor(QColor::fromCmyk(1, 2, 3, 4));
        t->setPredictionSamples(10);
        t->setManualZ(0.0);
        t->setUwbTagSerials({"A1"});
        t->setPosition({1, 2, 3});
    });
    // Leaves a gap after uid 1, so the load has to keep uids instead of numbering the items
    // afresh.
    show.targets->insert(9, [](Target* t) { t->setMaxPredictedSpeed(0.0); });
    show.trackers->append([](Tracker* t) {
        t->setType(Tracker::Human);
        t->setValidity(0.5);
        t->setOrientation({0, 0, 90});
    });
    show.areas->append([](ActionArea* a) {
        a->setVisible(false);
        a->setName("wings");
        a->setScale({1, 2, 3});
    });
    show.beacons->append([](ImuBeacon* b) {
        b->setName("wrist");
        // Needs 48 bits, so a cut to 32 bits anywhere on the way would change it.
        b->setIdentifier(0xAABBCCDDEEFFu);
    });
    show.timecode->setPlaybackEnabled(false);
    show.timecode->setFps(25.0);
    show.uwb->tags()->append([](UwbTag* t) {
        t->setSerial("0A1B");
        t->setColor(Qt::blue);
        t->setBattery(0.75);
    });
    show.uwb->anchors()->append([](UwbAnchor* a) {
        a->setName("A1");
        a->setPosition({5, 0, 2});
    });
}

// Left out of the comparison on both sides. The uid and objectName stay in it, unlike in the set
// used for single targets.
const QSet<QByteArray> showNotStored = {"pendingDragged", "trackerReceivedOnce", "tagReceivedOnce", "path", "jsonError"};

TEST(ShowTree, EveryStoredPropertySurvivesTheShowFile)
{
    Document saved;
    fill(saved);
    const Bytes bytes = test::saveTree(saved);
    Document loaded;
    ASSERT_TRUE(test::loadTree(loaded, bytes));
    const auto expected = saved.objects();
    const auto actual = loaded.objects();
    // Must stop the test on failure, since the loop indexes both vectors with the same i.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        ASSERT_EQ(actual[i].first, expected[i].first);
        EXPECT_EQ(test::propertiesOf(*actual[i].second, showNotStored), test::propertiesOf(*expected[i].second, showNotStored));
    }
}

// A beacon of an older show file, stored without data.
class BareBeacon : public netrep::model::Object {
public:
    using Object::Object;
};

class BareBeaconList : public netrep::model::List<BareBeacon> {
public:
    using List::List;
};

TEST(ShowTree, BeaconsStoredWithoutDataStillLoad)
{
    netrep::model::Object older;
    BareBeaconList bare;
    // Same uid as the beacons of Document, which is how the stored list finds its way to the real
    // one.
    older.registerPersistentChild(11, &bare);
    bare.append();
    bare.insert(4);
    const Bytes bytes = test::saveTree(older);
    // Done after saving, or the list would be missing from the bytes, and before the scope ends,
    // because bare is destroyed before older.
    older.unRegisterReplicatedChild(&bare);

    Document loaded;
    ASSERT_TRUE(test::loadTree(loaded, bytes));
    ASSERT_EQ(loaded.beacons->count(), 2);
    EXPECT_NE(loaded.beacons->get(4), nullptr);
    // The uid 1 comes from append on an empty list. With no data to read, the identifier keeps its
    // initial 0.
    EXPECT_EQ(static_cast<ImuBeacon*>(loaded.beacons->getReplicatedChild(1))->identifier(), 0u);
}

TEST(Qml, ListsAndReferencesAreCreatableAndFollowTheirItems)
{
    // Has to precede setData, which resolves the Tesmir import and its types.
    registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.15
        import Tesmir 1.0
        QtObject {
            property TargetList targets: TargetList {}
            property TargetReference target: TargetReference { list: targets; uid: 2 }
            property TrackerList trackers: TrackerList {}
            property TrackerReference tracker: TrackerReference { list: trackers; uid: 1 }
            property ActionAreaList areas: ActionAreaList {}
            property ActionAreaReference area: ActionAreaReference { list: areas; uid: 1 }
            property UwbTagList tags: UwbTagList {}
            property UwbAnchorList anchors: UwbAnchorList {}
            property ImuBeaconList beacons: ImuBeaconList {}
            property Uwb uwb: Uwb {}
            property Timecode timecode: Timecode {}
            property int killing: ActionAreaType.KillingArea
            function fill() {
                targets.append(); targets.append(); trackers.append(); areas.append();
                tags.append(); anchors.append(); beacons.append();
                return [target.ref.predictionSamples, tracker.ref.color.toString(), area.ref.enabled,
                        tags.count + anchors.count + beacons.count, uwb.tags.count, timecode.toMs()];
            }
        }
    )",
        QUrl());
    // Declared after the engine, so the root object is destroyed first.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    QVariant answer;
    ASSERT_TRUE(QMetaObject::invokeMethod(root.get(), "fill", Q_RETURN_ARG(QVariant, answer)));
    // One prediction sample is the constructor's value, the colour is that of tracker uid 1, and 3
    // is one tag plus one anchor plus one beacon. The 0 after it shows that the tags list inside
    // uwb is separate from the free-standing one.
    EXPECT_EQ(answer.toStringList(), (QStringList{"1", "#f44336", "true", "3", "0", "0"}));
    EXPECT_EQ(root->property("killing").toInt(), ActionAreaType::KillingArea);

    QQmlComponent uncreatable(&engine);
    uncreatable.setData("import Tesmir 1.0\nActionAreaType {}", QUrl());
    EXPECT_TRUE(uncreatable.errorString().contains("Error: only enums"));
}

} // namespace
} // namespace tesmir
