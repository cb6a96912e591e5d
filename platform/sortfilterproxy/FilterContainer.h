#pragma once

#include "platform/sortfilterproxy/ElementList.h"
#include "platform/sortfilterproxy/Filter.h"

namespace sortfilterproxy {

// A filter made of the filters declared inside it; a change of any of them is its own change.
class FilterContainer : public Filter {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<sortfilterproxy::Filter> filters READ filters)
    Q_CLASSINFO("DefaultProperty", "filters")

public:
    explicit FilterContainer(QObject* parent = nullptr);

    QQmlListProperty<Filter> filters() { return _filters.property(); }

protected:
    const QVector<Filter*>& members() const { return _filters.elements(); }

private:
    ElementList<Filter> _filters;
};

} // namespace sortfilterproxy
