#pragma once

#include "model/testing/TestSupport.h"

#include "model/layout/PasswordHasher.h"

#include "replication/Flags.h"

#include <QDebug>
#include <QObject>
#include <QSet>
#include <QVariant>

#include <flatbuffers/flatbuffers.h>

#include <map>
#include <ostream>
#include <string>

namespace tesmir::test {

// The vtable entry of field `index` of a table.
inline flatbuffers::voffset_t slot(int index)
{
    return flatbuffers::FieldIndexToOffset(static_cast<flatbuffers::voffset_t>(index));
}

// The attribute mask of one group.
inline netrep::Flags only(std::uint8_t group)
{
    return netrep::Flags{1} << group;
}

// The object's own properties by name: those every replicated object has are left out, so that
// two objects of a class compare whole whatever their place in a tree.
inline std::map<std::string, QVariant> ownPropertiesOf(const QObject& object, QSet<QByteArray> except = {})
{
    except.unite({"objectName", "uid", "path", "jsonError"});
    return propertiesOf(object, except);
}

// Passwords are hashed at the cheapest cost while it lives (the cost is the program's setting).
class CheapPasswordHashing {
public:
    CheapPasswordHashing() : _cost(PasswordHasher::cost()) { PasswordHasher::setCost(PasswordHasher::minimumCost()); }
    ~CheapPasswordHashing() { PasswordHasher::setCost(_cost); }
    CheapPasswordHashing(const CheapPasswordHashing&) = delete;
    CheapPasswordHashing& operator=(const CheapPasswordHashing&) = delete;

private:
    PasswordHasher::Cost _cost;
};

} // namespace tesmir::test

QT_BEGIN_NAMESPACE
// gtest prints a differing property by its text.
inline void PrintTo(const QVariant& value, std::ostream* out)
{
    QString text;
    QDebug(&text) << value;
    *out << text.toStdString();
}
QT_END_NAMESPACE
