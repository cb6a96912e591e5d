/*
 * Makes the proxy, its filters and its sorters known to the QML engine under one module name and
 * version. It has to run before QML that imports the module is loaded.
 */
#include "platform/sortfilterproxy/SortFilterProxy.h"

#include "platform/sortfilterproxy/AllOf.h"
#include "platform/sortfilterproxy/AnyOf.h"
#include "platform/sortfilterproxy/ExpressionSorter.h"
#include "platform/sortfilterproxy/FilterSorter.h"
#include "platform/sortfilterproxy/RangeFilter.h"
#include "platform/sortfilterproxy/RegExpFilter.h"
#include "platform/sortfilterproxy/SortFilterProxyModel.h"
#include "platform/sortfilterproxy/StringSorter.h"
#include "platform/sortfilterproxy/ValueFilter.h"

#include "common/qt/ModuleName.h"

#include <QQmlEngine>

namespace sortfilterproxy {

void registerQmlTypes(const char* uri, std::uint8_t major, std::uint8_t minor)
{
    // Static, so that the object stays alive after the call and across repeated calls.
    static common::qt::ModuleName name("SortFilterProxyModel");
    const char* module = name.use(uri);
    qmlRegisterType<SortFilterProxyModel>(module, major, minor, "SortFilterProxyModel");
    // The base types get no QML name: they serve as element types of the `filters` and `sorters`
    // lists, and `Sorter`, with its pure virtual `compare`, could not be created from QML anyway.
    qmlRegisterAnonymousType<Filter>(module, major);
    qmlRegisterAnonymousType<Sorter>(module, major);
    qmlRegisterType<ValueFilter>(module, major, minor, "ValueFilter");
    qmlRegisterType<RangeFilter>(module, major, minor, "RangeFilter");
    qmlRegisterType<RegExpFilter>(module, major, minor, "RegExpFilter");
    qmlRegisterType<AllOf>(module, major, minor, "AllOf");
    qmlRegisterType<AnyOf>(module, major, minor, "AnyOf");
    qmlRegisterType<RoleSorter>(module, major, minor, "RoleSorter");
    qmlRegisterType<StringSorter>(module, major, minor, "StringSorter");
    qmlRegisterType<FilterSorter>(module, major, minor, "FilterSorter");
    qmlRegisterType<ExpressionSorter>(module, major, minor, "ExpressionSorter");
}

} // namespace sortfilterproxy
