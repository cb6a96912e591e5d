/*
 * Defines the items, lists and document that the list command tests work on. Folders are named
 * items with a list of leaves of their own, so erasing one involves a subtree. The uids registered
 * in the constructors form the paths: {2, 3, 1} leads to the leaves of folder 3. An item's own
 * values travel through a FlatBuffers table.
 */
#pragma once

#include "netrep/command/test/fbs/Named_generated.h"
#include "replication/model/List.h"
#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QString>

namespace netrep::command::test {

// A list item with a name and a weight, both part of its FlatBuffers table.
class NamedItem : public obj::TableObject<fbs::Named, model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int weight READ weight WRITE setWeight NOTIFY weightChanged)

public:
    explicit NamedItem(QObject* parent = nullptr)
        : TableObject(parent)
    {
    }

    QString name() const { return _name; }
    void setName(const QString& name)
    {
        // Signals only a real change, so writing the same name again is silent.
        if (name != _name) {
            _name = name;
            emit nameChanged();
        }
    }
    int weight() const { return _weight; }
    void setWeight(int weight)
    {
        if (weight != _weight) {
            _weight = weight;
            emit weightChanged();
        }
    }

    flatbuffers::uoffset_t flatbuffersWrite(flatbuffers::FlatBufferBuilder& builder, const Flags&, const Flags&) const override
    {
        // The builder copies the text, so the temporary string need only last for this call. The
        // return value is the bare offset, without its type.
        return fbs::CreateNamedDirect(builder, _name.toStdString().c_str(), _weight).o;
    }
    bool flatbuffersReadTable(const fbs::Named& named, const Flags&) override
    {
        // A table without a name gives an empty one. Going through the setters means that reading
        // also emits the change signals.
        setName(named.name() ? QString::fromStdString(named.name()->str()) : QString());
        setWeight(named.weight());
        return true;
    }
    // FlatBuffers file identifiers are exactly four characters long.
    const char* flatbuffersIdentifier() const override { return "TNam"; }

signals:
    void nameChanged();
    void weightChanged();

private:
    QString _name;
    int _weight = 0;
};

class LeafList : public model::List<NamedItem> {
    Q_OBJECT
public:
    explicit LeafList(QObject* parent = nullptr)
        : model::List<NamedItem>(parent)
    {
    }
};

// An item with a subtree: its own list of leaves at uid 1.
class Folder : public NamedItem {
    Q_OBJECT
public:
    explicit Folder(QObject* parent = nullptr)
        : NamedItem(parent)
    {
        // The member is already built when the constructor body runs, so it can be registered
        // here.
        registerPersistentChild(1, &leaves);
    }
    // Runs while leaves still exists, as members are destroyed after the destructor body.
    ~Folder() override { forceDisconnectFromObserverDestructor(); }

    LeafList leaves;
};

class FolderList : public model::List<Folder> {
    Q_OBJECT
public:
    explicit FolderList(QObject* parent = nullptr)
        : model::List<Folder>(parent)
    {
    }
};

// The document: the folders at uid 2, and a leaf list of another class at uid 3.
class Document : public model::Object {
    Q_OBJECT
public:
    // Tests write these uids into their paths, so changing one here means changing the paths too.
    Document()
    {
        registerPersistentChild(2, &folders);
        registerPersistentChild(3, &leaves);
    }
    ~Document() override { forceDisconnectFromObserverDestructor(); }

    FolderList folders;
    LeafList leaves;
};

} // namespace netrep::command::test
