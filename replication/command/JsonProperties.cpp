/*
 * Parses a JSON text and writes the members of its top-level object to the Qt properties of the
 * same names, found through the object's meta-object. Parsing finishes before the first write, so
 * a text that fails to parse leaves the object untouched, while a refused member is skipped and
 * the rest still apply.
 */
#include "replication/command/JsonProperties.h"

#include "replication/Logger.h"

#include "common/qt/QtJsonGuard.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QObject>

namespace netrep::command::json {

namespace {

// objectName and the other properties of QObject itself are not the item's to be set from
// outside, and dynamic properties would hold whatever the text names.
bool acceptsMember(const QObject* object, const QMetaProperty& property)
{
    // Property indexes start with the base class, so those below QObject's own count belong to
    // QObject. Validity is tested first because an unknown name arrives here as an invalid
    // property.
    return property.isValid() && property.propertyIndex() >= QObject::staticMetaObject.propertyCount()
        && property.isWritable() && property.isStored(object);
}

} // namespace

void readPropertyFromJson(QObject* object, const QString& json, QString* error)
{
    if (!object)
        return;
    const common::qt::JsonReading reading = common::qt::readOutsideJson(json.toUtf8());
    if (!reading.ok()) {
        Logger::COMMAND->error("Fail to parse json {} with error {}", json.toStdString(), reading.error.toStdString());
        if (error)
            *error = reading.error;
        return;
    }
    const QJsonDocument& document = reading.document;
    // Valid JSON with an array at the top also changes nothing, without a log entry or error text.
    if (!document.isObject())
        return;
    const QMetaObject* meta = object->metaObject();
    const QJsonObject members = document.object();
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it.value().isObject())
            continue;
        const QByteArray name = it.key().toLocal8Bit();
        const QMetaProperty property = meta->property(meta->indexOfProperty(name.constData()));
        if (!acceptsMember(object, property)) {
            Logger::COMMAND->warn("[{}] Skip json member {}: not a writable stored property of {}",
                static_cast<const void*>(object), name.constData(), meta->className());
            continue;
        }
        property.write(object, it.value().toVariant());
    }
}

} // namespace netrep::command::json
