/*
 * Stores a folder's values and converts them to and from a FlatBuffers table. Each setter passes
 * its field, the new value, the change signal and GROUP to netiface::assignReplicated and returns
 * its result. Reading a table goes through these setters, while writing takes the fields directly.
 */
#include "fuzz/support/Folder.h"

#include "net/iface/Assign.h"

namespace tesmir::fuzz {

Folder::Folder(QObject* parent)
    : TableObject(parent)
{
    registerPersistentChild(LEAVES_UID, &_leaves);
}

Folder::~Folder()
{
    // _leaves is still alive here, as members are destroyed after the destructor body.
    forceDisconnectFromObserverDestructor();
}

bool Folder::setName(const QString& value)
{
    return netiface::assignReplicated(this, _name, value, &Folder::nameChanged, GROUP);
}

bool Folder::setWeight(const int& value)
{
    return netiface::assignReplicated(this, _weight, value, &Folder::weightChanged, GROUP);
}

bool Folder::setRatio(const double& value)
{
    return netiface::assignReplicated(this, _ratio, value, &Folder::ratioChanged, GROUP);
}

bool Folder::setEnabled(const bool& value)
{
    return netiface::assignReplicated(this, _enabled, value, &Folder::enabledChanged, GROUP);
}

bool Folder::setCount(const qlonglong& value)
{
    return netiface::assignReplicated(this, _count, value, &Folder::countChanged, GROUP);
}

bool Folder::setColour(const QColor& value)
{
    return netiface::assignReplicated(this, _colour, value, &Folder::colourChanged, GROUP);
}

bool Folder::setPosition(const QVector3D& value)
{
    return netiface::assignReplicated(this, _position, value, &Folder::positionChanged, GROUP);
}

bool Folder::setArea(const QRectF& value)
{
    return netiface::assignReplicated(this, _area, value, &Folder::areaChanged, GROUP);
}

flatbuffers::uoffset_t Folder::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags&, const netrep::Flags&) const
{
    // The string has to be finished before CreateFolder starts its table, because FlatBuffers does
    // not allow nested building. Passing the size keeps zero bytes inside the name.
    const QByteArray name = _name.toUtf8();
    const auto nameOffset = builder.CreateString(name.constData(), std::size_t(name.size()));
    const fbs::Position position(_position.x(), _position.y(), _position.z());
    const fbs::Area area(_area.x(), _area.y(), _area.width(), _area.height());
    // The colour is packed into 8 bits a channel, so one set as HSV reads back as RGB. The leaves
    // are not part of this table.
    return fbs::CreateFolder(builder, nameOffset, _weight, _ratio, _enabled, _count, _colour.rgba(), &position, &area).o;
}

bool Folder::flatbuffersReadTable(const fbs::Folder& folder, const netrep::Flags&)
{
    setName(folder.name() ? QString::fromUtf8(folder.name()->c_str(), int(folder.name()->size())) : QString());
    setWeight(folder.weight());
    setRatio(folder.ratio());
    setEnabled(folder.enabled());
    setCount(folder.count());
    setColour(QColor::fromRgba(folder.colour()));
    // A table without a position or an area leaves the present value in place, whereas a missing
    // name sets an empty one.
    if (const auto* position = folder.position())
        setPosition(QVector3D(position->x(), position->y(), position->z()));
    if (const auto* area = folder.area())
        setArea(QRectF(area->x(), area->y(), area->width(), area->height()));
    return true;
}

const char* Folder::flatbuffersIdentifier() const
{
    return fbs::FolderIdentifier();
}

} // namespace tesmir::fuzz
