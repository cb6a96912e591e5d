/*
 * Declares a list item whose two properties are stored together in one fbs::Leaf table. The write
 * and read overrides convert between the fields and that table, and both setters assign under the
 * same attribute group.
 */
#pragma once

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"
#include "tesmir/fuzz/fbs/Leaf_generated.h"

#include <QString>

namespace tesmir::fuzz {

// An item of the fuzzing document's lists with a name and a weight.
class Leaf : public netrep::obj::TableObject<fbs::Leaf, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int weight READ weight WRITE setWeight NOTIFY weightChanged)

public:
    // Passed by both setters, so name and weight belong to one group.
    static constexpr std::uint8_t GROUP = 0;

    explicit Leaf(QObject* parent = nullptr);

    QString name() const { return _name; }
    int weight() const { return _weight; }
    // Returns what assignReplicated reports, as setWeight does.
    bool setName(const QString& name);
    bool setWeight(const int& weight);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override;

signals:
    void nameChanged(QString name);
    void weightChanged(int weight);

protected:
    // Ignores the flags and returns true for every table, so a leaf never refuses one at this
    // step.
    bool flatbuffersReadTable(const fbs::Leaf& leaf, const netrep::Flags& flags) override;

private:
    QString _name;
    int _weight = 0;
};

} // namespace tesmir::fuzz
