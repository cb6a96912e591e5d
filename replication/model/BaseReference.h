#pragma once

#include <QObject>
#include <QVariant>

namespace netrep::model {

// What QML sees of every replicated reference: the item (`ref`), the followed list, the item's
// local uid, its row in the list and its path. Every change of item, uid or list also announces
// `modelIdChanged`.
class BaseReference : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* ref READ refQtObject WRITE setRefQtObject NOTIFY refQtObjectChanged)
    Q_PROPERTY(QObject* list READ listQtObject WRITE setListQtObject NOTIFY listQtObjectChanged)
    Q_PROPERTY(uint uid READ refIdQUInt32 WRITE setRefIdQUInt32 NOTIFY refIdQtUInt32Changed)
    Q_PROPERTY(int modelId READ modelIdInt NOTIFY modelIdChanged)
    Q_PROPERTY(QVariant path READ getVariantPathFromRoot)

public:
    explicit BaseReference(QObject* parent = nullptr);

    virtual QObject* refQtObject() const = 0;
    virtual bool setRefQtObject(QObject* object) = 0;
    virtual QObject* listQtObject() const = 0;
    virtual bool setListQtObject(QObject* object) = 0;
    virtual uint refIdQUInt32() const = 0;
    virtual bool setRefIdQUInt32(uint uid) = 0;
    virtual int modelIdInt() const = 0;
    virtual QVariant getVariantPathFromRoot() const = 0;

signals:
    void refQtObjectChanged(QObject* reference);
    void listQtObjectChanged(QObject* list);
    void refIdQtUInt32Changed(uint refId);
    void modelIdChanged();
};

} // namespace netrep::model
