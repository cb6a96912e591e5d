#pragma once

#include "scripting/BasePluginEngineListLogEntryModelConnector.h"
#include "scripting/BasePluginEngineListListLogEntryModelConnector.h"

namespace tesmir {

class LogEntryModelList;
class LogEntryModelListList;

// The connector of one engine class T with console signals keyed by item uid (Base: the
// per-list base) or by list and item uid (the list-of-lists base): changing the engine or the
// collection drops the old engine's routes, then routes the current pair when both are set.
template <class T, class Base, class Entries>
class TPluginEngineLogEntryModelConnector : public Base {
public:
    using Base::Base;

    T* engine() const { return _engine; }
    void setEngine(T* engine)
    {
        if (engine == _engine)
            return;
        dropRoutes();
        _engine = engine;
        connectEnginesToEntries();
    }
    void setEntries(Entries* entries)
    {
        if (entries == this->_entries)
            return;
        dropRoutes();
        this->_entries = entries;
        connectEnginesToEntries();
    }
    void connectEnginesToEntries()
    {
        if (!_engine || !this->_entries)
            return;
        QObject::connect(_engine, &T::consoleDebug, this, &Base::consoleDebug);
        QObject::connect(_engine, &T::consoleLog, this, &Base::consoleLog);
        QObject::connect(_engine, &T::consoleWarn, this, &Base::consoleWarn);
        QObject::connect(_engine, &T::consoleError, this, &Base::consoleError);
        QObject::connect(_engine, &T::consoleClear, this, &Base::consoleClear);
    }

private:
    void dropRoutes()
    {
        if (_engine)
            QObject::disconnect(_engine, nullptr, this, nullptr);
    }

    T* _engine = nullptr;
};

template <class T>
using PluginEngineListLogEntryModelConnector =
    TPluginEngineLogEntryModelConnector<T, BasePluginEngineListLogEntryModelConnector, LogEntryModelList>;

template <class T>
using PluginEngineListListLogEntryModelConnector =
    TPluginEngineLogEntryModelConnector<T, BasePluginEngineListListLogEntryModelConnector, LogEntryModelListList>;

} // namespace tesmir
