#pragma once

#include "replication/model/List.h"
#include "replication/model/Object.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector2D>
#include <QVector3D>

#include <array>

namespace netrep::test {

// A list item whose properties come from a declaration table, one of each kind.
class Gauge : public model::Object {
    Q_OBJECT
#include "replication/list/tests/GaugeProperties.h"

public:
    explicit Gauge(QObject* parent = nullptr)
        : model::Object(parent)
    {
    }
};

class GaugeList : public model::List<Gauge> {
    Q_OBJECT
public:
    explicit GaugeList(QObject* parent = nullptr)
        : model::List<Gauge>(parent)
    {
    }
};

} // namespace netrep::test
