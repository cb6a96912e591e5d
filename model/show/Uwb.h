#pragma once

#include "replication/model/Object.h"

#include <QString>

namespace tesmir {

class UwbAnchorList;
class UwbTagList;

// The show's UWB system: its tag list (fixed child 1) and anchor list (fixed child 2), and the
// activity signals of the UWB input engine. Its only data of its own is why the engine reaches no
// server (empty while it does, or does not try), never stored.
class Uwb : public netrep::model::Object {
    Q_OBJECT
    Q_PROPERTY(QObject* tags READ tagsObject CONSTANT)
    Q_PROPERTY(QObject* anchors READ anchorsObject CONSTANT)
    Q_PROPERTY(QString serverError READ serverError NOTIFY serverErrorChanged)

public:
    static constexpr std::uint32_t TAGS_UID = 1;
    static constexpr std::uint32_t ANCHORS_UID = 2;

    explicit Uwb(QObject* parent = nullptr);

    UwbTagList* tags() const { return _tags; }
    UwbAnchorList* anchors() const { return _anchors; }
    const QString& serverError() const { return _serverError; }
    bool setServerError(const QString& error);

signals:
    // The UWB input engine handled at least one sentence this tick.
    void updated();
    void debugReportReceived(QString report);
    void serverErrorChanged(QString serverError);

private:
    QObject* tagsObject() const;
    QObject* anchorsObject() const;

    UwbTagList* _tags;
    UwbAnchorList* _anchors;
    QString _serverError;
};

} // namespace tesmir
