#pragma once

#include "replication/model/Object.h"

#include <QString>

namespace tesmir {

class UwbAnchorList;
class UwbTagList;

// The show's UWB system: its tag list (fixed child 1) and anchor list (fixed child 2), and the
// activity signals of the UWB input engine. It has no data of its own.
class Uwb : public netrep::model::Object {
    Q_OBJECT
    Q_PROPERTY(QObject* tags READ tagsObject CONSTANT)
    Q_PROPERTY(QObject* anchors READ anchorsObject CONSTANT)

public:
    static constexpr std::uint32_t TAGS_UID = 1;
    static constexpr std::uint32_t ANCHORS_UID = 2;

    explicit Uwb(QObject* parent = nullptr);

    UwbTagList* tags() const { return _tags; }
    UwbAnchorList* anchors() const { return _anchors; }

signals:
    // The UWB input engine handled at least one sentence this tick.
    void updated();
    void debugReportReceived(QString report);

private:
    QObject* tagsObject() const;
    QObject* anchorsObject() const;

    UwbTagList* _tags;
    UwbAnchorList* _anchors;
};

} // namespace tesmir
