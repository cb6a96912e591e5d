#pragma once

#include "replication/obj/ObjectNode.h"

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariant>

namespace netrep::model {

class BaseList;

// The form in which QML and Qt code see a replicated object: its local uid, its path from the
// root and its last JSON error, with the JSON form callable from QML. The object's name for
// paths is its objectName. Main thread only, like the tree it lives in.
class Object : public QObject, public obj::ObjectNode {
    Q_OBJECT
    Q_PROPERTY(uint uid READ uid NOTIFY uidChanged)
    Q_PROPERTY(QVariant path READ getVariantPathFromRoot)
    Q_PROPERTY(QString jsonError READ lastJsonError NOTIFY lastJsonErrorChanged)

public:
    explicit Object(QObject* parent = nullptr);
    ~Object() override;

    using obj::ObjectNode::jsonRead;
    using obj::ObjectNode::jsonWrite;

    std::string replicatedObjectName() const override;
    void onUidChanged() override;
    bool setJsonError(const std::string& error) const override;

    QString lastJsonError() const;
    // The uid list from the root down to this object; empty for the root itself.
    QVariant getVariantPathFromRoot() const;

public slots:
    // Applies a JS object or array as this object's JSON form.
    bool jsonRead(const QJSValue& json);
    // This object's JSON form with every attribute group; a null string on failure.
    QString jsonWrite() const;

signals:
    void uidChanged(uint uid = 0);
    void lastJsonErrorChanged(const QString& value);

private slots:
    // Every signal of an item a list shows comes here, through one connection of the item to
    // itself: a receiver with one sender finds the signal index at once, and the list needs no
    // relay object per item.
    void relayToList();

private:
    template <class>
    friend class List;

    // The method index of relayToList().
    static int relaySlot();

    // The list told of this item's signals, while it shows the item.
    BaseList* _signalList = nullptr;
};

} // namespace netrep::model
