/*
 * Changes a leaf's fields and converts them to and from a FlatBuffers table. Reading goes through
 * the public setters, so a value from a buffer is assigned the same way as a local change.
 */
#include "fuzz/support/Leaf.h"

#include "net/iface/Assign.h"

namespace tesmir::fuzz {

Leaf::Leaf(QObject* parent)
    : TableObject(parent)
{
}

bool Leaf::setName(const QString& name)
{
    return netiface::assignReplicated(this, _name, name, &Leaf::nameChanged, GROUP);
}

bool Leaf::setWeight(const int& weight)
{
    return netiface::assignReplicated(this, _weight, weight, &Leaf::weightChanged, GROUP);
}

flatbuffers::uoffset_t Leaf::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const
{
    const QByteArray name = _name.toUtf8();
    // The string is an argument, so it is finished before CreateLeaf starts the table; FlatBuffers
    // cannot nest the two.
    return fbs::CreateLeaf(builder, builder.CreateString(name.constData(), std::size_t(name.size())), _weight).o;
}

bool Leaf::flatbuffersReadTable(const fbs::Leaf& leaf, const netrep::Flags&)
{
    // An absent string field is a null pointer and is passed on as an empty name, not skipped.
    setName(leaf.name() ? QString::fromUtf8(leaf.name()->c_str(), int(leaf.name()->size())) : QString());
    setWeight(leaf.weight());
    return true;
}

const char* Leaf::flatbuffersIdentifier() const
{
    return fbs::LeafIdentifier();
}

} // namespace tesmir::fuzz
