/*
 * Puts a Qt face on a replicated tree node. Uid and error changes become signals, and JSON passes
 * as text between JS values and the base class overloads. While _signalList is set, signals
 * connected to relayToList reach that list by index; the destructor cuts this self-connection.
 */
#include "replication/model/Object.h"

#include "replication/model/BaseList.h"
#include "replication/model/QmlPath.h"

#include <QJsonDocument>

namespace netrep::model {

namespace {
constexpr const char* INVALID_JS_VALUE = "JSValue isn't valid JSON string";
}

Object::Object(QObject* parent)
    : QObject(parent)
{
}

Object::~Object()
{
    forceDisconnectFromObserverDestructor();
    // QObject would still pass on `destroyed`, to this object's own slot, once this part is gone.
    if (_signalList)
        QMetaObject::disconnect(this, -1, this, relaySlot());
}

std::string Object::replicatedObjectName() const
{
    return objectName().toStdString();
}

void Object::onUidChanged()
{
    emit uidChanged(uid());
}

bool Object::setJsonError(const std::string& error) const
{
    // When the base returns false no signal goes out, so bindings on jsonError are not
    // re-evaluated.
    if (!obj::ObjectNode::setJsonError(error))
        return false;
    // The error text is state of the JSON form, not of the object: it changes on const paths.
    emit const_cast<Object*>(this)->lastJsonErrorChanged(lastJsonError());
    return true;
}

int Object::relaySlot()
{
    // Looked up once, by text: after a rename of the slot this would yield -1 at run time, with no
    // compile error.
    static const int index = staticMetaObject.indexOfSlot("relayToList()");
    return index;
}

void Object::relayToList()
{
    // The index is known only while a signal is running this slot; a direct call would pass -1.
    if (_signalList)
        _signalList->onItemSignal(this, senderSignalIndex());
}

QString Object::lastJsonError() const
{
    return QString::fromStdString(obj::ObjectNode::lastJsonError());
}

QVariant Object::getVariantPathFromRoot() const
{
    return getPathFromRoot(this);
}

bool Object::jsonRead(const QJSValue& json)
{
    setJsonError(std::string());
    // Only objects and arrays make a document: the JS number 5 leaves it null, so text is empty
    // and the read fails, while an empty object gives "{}" and goes on.
    const QJsonDocument document = QJsonDocument::fromVariant(json.toVariant());
    const QByteArray text = document.isNull() ? QByteArray() : document.toJson(QJsonDocument::Compact);
    if (text.isEmpty()) {
        setJsonError(INVALID_JS_VALUE);
        return false;
    }
    return jsonRead(text.toStdString(), Flags{0});
}

QString Object::jsonWrite() const
{
    std::string text;
    if (!jsonWrite(text, ALL_ATTRIBUTES, Flags{0}))
        return {};
    return QString::fromStdString(text);
}

} // namespace netrep::model
