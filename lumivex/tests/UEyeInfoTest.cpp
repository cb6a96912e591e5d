/*
 * Checks the setters of the three info classes through Qt's meta-object system instead of naming
 * each one. The main test walks the properties a class declares, picks a value that differs from
 * the default, calls the matching setter twice and compares return values, signal count and stored
 * value. A property added later is therefore covered without a new test. NaN needs its own test,
 * as it never equals itself.
 */
#include "lumivex/ueye/CameraInfo.h"
#include "lumivex/ueye/DeviceInfo.h"
#include "lumivex/ueye/SensorInfo.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>

namespace lumivex::ueye {
namespace {

// A value unlike every default, of the property's type.
QVariant otherValue(const QMetaProperty& property)
{
    // The QVariant must hold exactly the declared type, because callSetter passes its raw data
    // under that type's name; hence 7u for unsigned int and 2.5f for float.
    switch (property.userType()) {
    case QMetaType::QString:
        return QStringLiteral("x");
    case QMetaType::Bool:
        return true;
    case QMetaType::Float:
        return 2.5f;
    case QMetaType::UInt:
        return 7u;
    default:
        return 7;
    }
}

// Calls the property's setter (set<Name>) with `value`; returns what it returned.
bool callSetter(QObject& object, const QMetaProperty& property, const QVariant& value)
{
    QByteArray name = property.name();
    // Only the first letter changes: "rGain" becomes "RGain", so the signature looked up is
    // "setRGain(bool)".
    name[0] = char(std::toupper(name[0]));
    bool changed = false;
    QVariant argument = value;
    const QMetaObject* meta = object.metaObject();
    // Normalizing drops const and the reference, so a setter taking const QString& is found as
    // "setSerialNo(QString)".
    const int index = meta->indexOfMethod(
        QMetaObject::normalizedSignature("set" + name + "(" + QByteArray(property.typeName()) + ")"));
    EXPECT_GE(index, 0) << property.name();
    // A return value can be fetched only from a direct call, not from a queued one.
    meta->method(index).invoke(&object, Qt::DirectConnection, Q_RETURN_ARG(bool, changed),
        QGenericArgument(property.typeName(), argument.data()));
    return changed;
}

// Every setter stores and signals a change once, and ignores the same value.
TEST(UEyeInfo, EverySetterFollowsTheNotifyingRule)
{
    std::unique_ptr<QObject> holders[] = {
        std::make_unique<CameraInfo>(), std::make_unique<DeviceInfo>(), std::make_unique<SensorInfo>()};
    for (const auto& holder : holders) {
        const QMetaObject* meta = holder->metaObject();
        // Starting at propertyOffset skips what QObject itself declares, such as objectName.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            SCOPED_TRACE(std::string(meta->className()) + "::" + property.name());
            EXPECT_FALSE(property.isWritable()) << "QML only reads";
            QSignalSpy changed(holder.get(), property.notifySignal());
            const QVariant value = otherValue(property);
            EXPECT_TRUE(callSetter(*holder, property, value));
            EXPECT_FALSE(callSetter(*holder, property, value));
            EXPECT_EQ(changed.count(), 1);
            EXPECT_EQ(property.read(holder.get()), value);
        }
    }
}

TEST(UEyeInfo, ANotANumberTemperatureIsAlwaysAChange)
{
    DeviceInfo info;
    QSignalSpy changed(&info, &DeviceInfo::temperatureChanged);
    EXPECT_TRUE(info.setTemperature(std::nanf("")));
    EXPECT_TRUE(info.setTemperature(std::nanf("")));
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
} // namespace lumivex::ueye
