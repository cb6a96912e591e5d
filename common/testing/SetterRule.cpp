/*
 * Checks property setters against one shared rule, using Qt's meta-object data to find each
 * property, its type and its notify signal. expectSetterRule() derives a new value, sets it, sets
 * it again and then tries NaN, clearing the group mask before each step. A probe object reads the
 * state from inside the signal, while a signal spy counts emissions and keeps the arguments. A
 * separate helper lists notifying properties by name.
 */
#include "common/testing/SetterRule.h"

#include <QColor>
#include <QDateTime>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStringList>
#include <QUrl>
#include <QVector3D>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace common::testing {
namespace {

// A value of the property's type unequal to `current`.
QVariant differentFrom(const QVariant& current, int type)
{
    switch (type) {
    case QMetaType::Bool:
        return !current.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        // Counts in 64 bits, then converts back so that the setter receives the property's own
        // type: an int 41 becomes an int 42.
        QVariant next = current.toLongLong() + 1;
        next.convert(type);
        return next;
    }
    case QMetaType::Float:
        return current.toFloat() + 1.5f;
    case QMetaType::Double:
        return current.toDouble() + 1.5;
    case QMetaType::QString:
        return current.toString() + "x";
    case QMetaType::QStringList:
        return current.toStringList() << "x";
    case QMetaType::QUrl:
        return QUrl(current.toUrl().toString() + "x");
    case QMetaType::QColor:
        // Red becomes blue and every other colour becomes red, so the result differs from the
        // current one.
        return current.value<QColor>() == QColor(Qt::red) ? QColor(Qt::blue) : QColor(Qt::red);
    case QMetaType::QDateTime: {
        const auto date = current.toDateTime();
        // Adding seconds to an invalid date leaves it invalid, hence the fixed valid date in that
        // case.
        return date.isValid() ? date.addSecs(1) : QDateTime::fromMSecsSinceEpoch(5);
    }
    case QMetaType::QVector3D:
        return current.value<QVector3D>() + QVector3D(1, 2, 3);
    case QMetaType::QVariant:
        return QVariant(current.toInt() + 1);
    default:
        ADD_FAILURE() << "no different value for type " << QMetaType::typeName(type);
        return {};
    }
}

// A value holding a NaN, for the types that can; invalid for the others.
QVariant notANumber(int type)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    if (type == QMetaType::Double)
        return std::nan("");
    if (type == QMetaType::Float)
        return nan;
    // One NaN component is enough to make the vector unequal to itself.
    if (type == QMetaType::QVector3D)
        return QVector3D(0, nan, 0);
    return {};
}

bool marked(const GroupMask& mask, int group)
{
    // LOCAL is -1 and must be ruled out before the shift, which is undefined for a negative count.
    // For group 3, a mask of 8 shifted right by 3 leaves 1, so the group is marked.
    return mask.read && group != LOCAL && (mask.read() >> group) & 1u;
}

std::uint64_t expectedMask(const GroupMask& mask, int group)
{
    // Exactly one bit, so a setter that marks a second group fails too: group 3 expects 8. LOCAL
    // rows, and objects without a mask, expect 0.
    return mask.read && group != LOCAL ? std::uint64_t{1} << group : 0;
}

void clear(const GroupMask& mask)
{
    if (mask.clear)
        mask.clear();
}

std::uint64_t maskNow(const GroupMask& mask)
{
    return mask.read ? mask.read() : 0;
}

// What the receivers of a notify signal see: the stored value and whether the group is marked yet.
class NotifyProbe : public QObject {
    Q_OBJECT

public:
    NotifyProbe(QObject& object, const QMetaProperty& property, const GroupMask& mask, int group)
        : _object(object)
        , _property(property)
        , _mask(mask)
        , _group(group)
    {
        // The slot is looked up by name because the signal is known only at run time. It takes no
        // arguments, so it can be connected to a notify signal of any signature.
        const int slot = staticMetaObject.indexOfSlot("onNotify()");
        connect(&object, property.notifySignal(), this, staticMetaObject.method(slot));
    }

    QVariant seen;
    bool markedDuringSignal = false;

public slots:
    void onNotify()
    {
        seen = _property.read(&_object);
        markedDuringSignal = marked(_mask, _group);
    }

private:
    QObject& _object;
    QMetaProperty _property;
    // Held by reference, so the object and the mask must outlive the probe.
    const GroupMask& _mask;
    int _group;
};

} // namespace

void expectSetterRule(QObject& object, const SetterRow& row, const GroupMask& mask)
{
    SCOPED_TRACE(row.property);
    const QMetaObject* meta = object.metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(row.property));
    // An unknown name gives index -1 and an invalid property, and the assertion then leaves the
    // function before anything is connected.
    ASSERT_TRUE(property.isValid() && property.hasNotifySignal());
    NotifyProbe probe(object, property, mask, row.group);
    // The "2" is the prefix that the SIGNAL() macro puts before a signature, which QSignalSpy
    // expects.
    QSignalSpy spy(&object, QByteArray("2" + property.notifySignal().methodSignature()).constData());
    const QVariant value = differentFrom(property.read(&object), property.userType());

    clear(mask);
    EXPECT_TRUE(row.set(object, value));
    // Fatal on purpose, as the lines below read the first recorded emission.
    ASSERT_EQ(spy.count(), 1);
    if (!spy.at(0).isEmpty()) {
        EXPECT_EQ(spy.at(0).at(0), property.read(&object)) << "the signal carries the stored value";
    }
    EXPECT_EQ(probe.seen, value) << "stored before the signal";
    EXPECT_FALSE(probe.markedDuringSignal) << "marked only after the receivers";
    EXPECT_EQ(maskNow(mask), expectedMask(mask, row.group));

    clear(mask);
    // The value is already stored, so the spy's running total has to stay at 1 and the mask, just
    // cleared, at 0.
    EXPECT_FALSE(row.set(object, value));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(maskNow(mask), 0u);

    const QVariant nan = notANumber(property.userType());
    // Skipped for types without a NaN. The second pass sets NaN over a stored NaN, which a plain
    // comparison for inequality treats as a change; the total goes to 2, then 3.
    for (int time = 0; nan.isValid() && time < 2; ++time) {
        clear(mask);
        EXPECT_TRUE(row.set(object, nan)) << "a NaN is always a change";
        EXPECT_EQ(spy.count(), 2 + time);
        EXPECT_EQ(maskNow(mask), expectedMask(mask, row.group));
    }
}

std::set<std::string> notifyingProperties(const QObject& object, int first)
{
    const QMetaObject* meta = object.metaObject();
    std::set<std::string> names;
    // Inherited properties come first in the index, so passing a class's propertyOffset() leaves
    // out those of its bases.
    for (int i = first; i < meta->propertyCount(); ++i) {
        if (meta->property(i).hasNotifySignal())
            names.insert(meta->property(i).name());
    }
    return names;
}

} // namespace common::testing

#include "SetterRule.moc"

