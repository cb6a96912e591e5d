#pragma once

#include "net/session/Application.h"

#include "listmodel/Ivra.h"

namespace netsession {

// The applications a session hears; owns the records parented to it.
class ApplicationList : public ivra::Ivra<Application> {
    Q_OBJECT

public:
    explicit ApplicationList(QObject* parent = nullptr);

    // The records in row order, for walking while the list may change.
    QList<Application*> toList() const;

public slots:
    // First record whose uid equals the text exactly, or null.
    netsession::Application* getApplicationFromUid(const QString& instanceUid) const;
};

} // namespace netsession
