/*
 * Backs a QML list property with a vector of element pointers. QML works through the static
 * callbacks, which get the list back from the property's `data` pointer. Each change updates the
 * vector before `onChange` runs, so the callback sees the new contents. The list does not delete
 * its elements; it drops a pointer when the element announces its destruction.
 */
#pragma once

#include <QObject>
#include <QQmlListProperty>
#include <QVector>

#include <functional>

namespace sortfilterproxy {

// The filters or sorters declared in a list property of `owner`, in declaration order. Whenever
// one joins, leaves, is destroyed or announces `changed`, the list calls `onChange`.
template <typename Element>
class ElementList {
public:
    ElementList(QObject* owner, std::function<void()> onChange)
        : _owner(owner)
        , _onChange(std::move(onChange))
    {
    }
    // The property and the `destroyed` handlers hold this list's address, which a copy would not
    // take over.
    ElementList(const ElementList&) = delete;
    ElementList& operator=(const ElementList&) = delete;

    QQmlListProperty<Element> property()
    {
        return { _owner, this, &ElementList::append, &ElementList::count, &ElementList::at, &ElementList::clear };
    }

    const QVector<Element*>& elements() const { return _elements; }

private:
    static ElementList* of(QQmlListProperty<Element>* property) { return static_cast<ElementList*>(property->data); }

    static void append(QQmlListProperty<Element>* property, Element* element)
    {
        ElementList* list = of(property);
        if (!element)
            return;
        list->_elements.append(element);
        // With the owner as context, Qt ends the connection when the owner goes, and `clear` can
        // find it by receiver.
        QObject::connect(element, &Element::changed, list->_owner, list->_onChange);
        // By now the element's derived part is gone, so the pointer is only compared. `removeAll`
        // also covers an element that was appended twice.
        QObject::connect(element, &QObject::destroyed, list->_owner, [list, element] {
            list->_elements.removeAll(element);
            list->_onChange();
        });
        list->_onChange();
    }

    static int count(QQmlListProperty<Element>* property) { return of(property)->_elements.size(); }

    static Element* at(QQmlListProperty<Element>* property, int index)
    {
        const QVector<Element*>& elements = of(property)->_elements;
        return index >= 0 && index < elements.size() ? elements.at(index) : nullptr;
    }

    static void clear(QQmlListProperty<Element>* property)
    {
        ElementList* list = of(property);
        // Otherwise an element taken out would still trigger `onChange`. This cuts every
        // connection from the element to the owner, not just the two made in `append`.
        for (Element* element : qAsConst(list->_elements))
            QObject::disconnect(element, nullptr, list->_owner, nullptr);
        list->_elements.clear();
        list->_onChange();
    }

    QObject* _owner;
    std::function<void()> _onChange;
    QVector<Element*> _elements;
};

} // namespace sortfilterproxy
