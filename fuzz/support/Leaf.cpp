#include "fuzz/support/Leaf.h"

#include "net/iface/Assign.h"
#include "replication/serialization/BufferCheck.h"
#include "tesmir/fuzz/fbs/Leaf_generated.h"

namespace tesmir::fuzz {

Leaf::Leaf(QObject* parent)
    : netrep::model::Object(parent)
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
    return fbs::CreateLeaf(builder, builder.CreateString(name.constData(), std::size_t(name.size())), _weight).o;
}

const flatbuffers::Table* Leaf::flatbuffersReadRoot(const netrep::Buffer& buffer) const
{
    return reinterpret_cast<const flatbuffers::Table*>(
        netrep::serialization::verifiedRoot<fbs::Leaf>(buffer, fbs::LeafIdentifier()));
}

bool Leaf::flatbuffersRead(const flatbuffers::Table* table, const netrep::Flags&)
{
    const auto* leaf = reinterpret_cast<const fbs::Leaf*>(table);
    setName(leaf->name() ? QString::fromUtf8(leaf->name()->c_str(), int(leaf->name()->size())) : QString());
    setWeight(leaf->weight());
    return true;
}

const char* Leaf::flatbuffersIdentifier() const
{
    return fbs::LeafIdentifier();
}

} // namespace tesmir::fuzz
