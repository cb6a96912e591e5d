#pragma once

#include <QObject>

namespace common::testing {

// Free loopback ports for QML tests: the singleton `FreePorts` of "TesmirTesting" 1.0, which a
// network library's setup registers through `registerTypes`.
class FreePorts : public QObject {
    Q_OBJECT

public:
    explicit FreePorts(QObject* parent = nullptr);

    static void registerTypes();

public slots:
    int udp() const;
    int tcp() const;
};

} // namespace common::testing
