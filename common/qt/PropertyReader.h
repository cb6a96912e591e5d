#pragma once

#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>
#include <QVector>

#include <type_traits>

namespace common::qt {

// Whether T's class, or one it derives from, has a generated property table.
template <class T, class = void>
struct HasPropertyTable : std::false_type {};
template <class T>
struct HasPropertyTable<T, std::void_t<typename T::PropertyTableClass>> : std::true_type {};

// The properties of T by index, each read through the generated getter of the property table
// that T's class has (its own or inherited) where there is one, else through the meta-object:
// looked up once, so that a list model reads a row's role without a search by name.
template <class T>
class PropertyReader {
public:
    PropertyReader()
    {
        const QMetaObject& itemClass = T::staticMetaObject;
        for (int i = 0; i < itemClass.propertyCount(); ++i)
            _properties.append({itemClass.property(i)});
        if constexpr (HasPropertyTable<T>::value) {
            const QMetaObject& table = T::PropertyTableClass::staticMetaObject;
            for (int i = table.propertyOffset(); i < table.propertyCount() && i < _properties.size(); ++i)
                _properties[i].getter = T::PropertyTableClass::propertyGetter(_properties[i].property.name());
        }
    }

    int count() const { return _properties.size(); }

    // Property `index` (0 to count() - 1) of `item`, an object of exactly T's class: a derived
    // class may shadow a property, which only a read by name finds.
    QVariant read(const QObject* item, int index) const
    {
        const Property& property = _properties[index];
        return property.getter ? property.getter(item) : property.property.read(item);
    }

private:
    struct Property {
        QMetaProperty property;
        QVariant (*getter)(const QObject*) = nullptr;
    };

    QVector<Property> _properties;
};

} // namespace common::qt
