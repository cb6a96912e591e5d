#pragma once

#include "replication/model/List.h"
#include "replication/model/Object.h"
#include "replication/model/Reference.h"

#include <QString>

namespace netrep::test {

// A list item with a name and a switch of its own, and a read-only property.
class Thing : public model::Object {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int weight READ weight CONSTANT)

public:
    explicit Thing(QObject* parent = nullptr)
        : model::Object(parent)
    {
    }

    QString name() const { return _name; }
    void setName(const QString& name)
    {
        if (name == _name)
            return;
        _name = name;
        emit nameChanged();
    }
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled)
    {
        if (enabled == _enabled)
            return;
        _enabled = enabled;
        emit enabledChanged();
    }
    int weight() const { return 3; }

signals:
    void nameChanged();
    void enabledChanged();

private:
    QString _name;
    bool _enabled = false;
};

// An item whose property names clash with what QML delegates reserve.
class Gadget : public model::Object {
    Q_OBJECT
    Q_PROPERTY(int model READ value CONSTANT)
    Q_PROPERTY(int label READ value CONSTANT)

public:
    explicit Gadget(QObject* parent = nullptr)
        : model::Object(parent)
    {
    }
    int value() const { return 1; }
};

class ThingList : public model::List<Thing> {
    Q_OBJECT
public:
    explicit ThingList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : model::List<Thing>(parent, exposedRoles, displayRoleName)
    {
    }
};

class GadgetList : public model::List<Gadget> {
    Q_OBJECT
public:
    explicit GadgetList(QObject* parent = nullptr)
        : model::List<Gadget>(parent)
    {
    }
};

// A Thing of a subclass whose own "name" hides the one it inherits.
class Label : public Thing {
    Q_OBJECT
    Q_PROPERTY(QString name READ label CONSTANT)

public:
    using Thing::Thing;
    QString label() const { return QStringLiteral("label"); }
};

// A list of Things that makes Labels, showing "name" as its display role.
class LabelList : public ThingList {
    Q_OBJECT
public:
    explicit LabelList(QObject* parent = nullptr)
        : ThingList(parent, {}, "name")
    {
    }
    Thing* newObject(std::uint32_t) override { return new Label(this); }
};

class ThingReference : public model::Reference<ThingList> {
    Q_OBJECT
public:
    explicit ThingReference(QObject* parent = nullptr)
        : model::Reference<ThingList>(parent)
    {
    }
};

} // namespace netrep::test
