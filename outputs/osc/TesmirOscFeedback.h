#pragma once

#include "outputs/osc/OscEntries.h"

#include "model/show/Show.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tesmir {

class OscKeyCache;

// The sending half of the program's own OSC protocol. Each pass reads a fixed set of the show's
// values into a store keyed by address and emits one message for every value that is new or
// changed since it was sent, and, with a period, for every value whose period ran out.
//
// Keys are built once per object and again only when its name, or the key of what holds it,
// changes, and each key keeps its place in the store: an unchanged show is read without building
// a text or a variant, or hashing a key. Main thread only.
class TesmirOscFeedback : public QObject {
    Q_OBJECT
    Q_PROPERTY(tesmir::Show* show READ show WRITE setShow RESET resetShow NOTIFY showChanged)
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix RESET resetPrefix NOTIFY prefixChanged)
    Q_PROPERTY(int updateMs READ updateMs WRITE setUpdateMs RESET resetUpdateMs NOTIFY updateMsChanged)

public:
    explicit TesmirOscFeedback(QObject* parent = nullptr);
    ~TesmirOscFeedback() override;

    Show* show() const { return _show; }
    QString prefix() const { return _prefix; }
    int updateMs() const { return _updateMs; }

    const OscEntries& entries() const { return _entries; }

    // Where each message of a pass goes besides the `feedback` signal, after the pass: written,
    // when the sink takes packets and the message can be written (a value that did not change
    // since it was written is not written again), else as its map, whose sending then reports
    // why it cannot leave.
    struct Sink {
        std::function<void(const QByteArray& packet)> packet;
        std::function<void(const QVariantMap& message)> message;
    };
    void setSink(Sink sink) { _sink = std::move(sink); }
    // Off: every message goes to the sink as its map.
    void setWritesPackets(bool writes) { _writesPackets = writes; }

    // The name as one address part, in the form the dispatcher reads back (OscName).
    static QString escapeOscName(const QString& name);
    // The arguments of one value; throws std::invalid_argument for a type OSC cannot carry.
    // Integers beyond 32 bits saturate (OscArguments).
    static QVariantList toOscArguments(const QVariant& value);

public slots:
    virtual bool setShow(tesmir::Show* value);
    virtual bool setPrefix(const QString& value);
    virtual bool setUpdateMs(int value);
    void resetShow() { setShow(nullptr); }
    void resetPrefix() { setPrefix(QStringLiteral("tesmir")); }
    void resetUpdateMs() { setUpdateMs(30000); }

    void clear();
    // Pushes every key of the show into the store.
    void updateFromShow();
    // One pass after `elapsed` since the previous one.
    void update(std::chrono::milliseconds elapsed);

signals:
    void showChanged();
    void prefixChanged(QString prefix);
    void updateMsChanged(int updateMs);
    void feedback(QVariantMap osc);
    // A value that cannot be sent, once per key.
    void feedbackError(QString message);
    // An object whose messages cannot fit in a datagram, left out with all it holds; once per
    // name it has.
    void objectSkipped(QString message);

private:
    void pushTargets();
    void pushActionGroups();
    void pushActionAreas();
    void pushDevices();
    void pushModules();
    // Adds `elapsed` to the time since a value was sent; true when its period has run out.
    bool isDue(std::chrono::milliseconds& sinceSent, std::chrono::milliseconds elapsed) const;
    // Whether a message of one text argument fits in a datagram.
    bool textFits(const QString& key, const QString& text) const;
    std::optional<QVariantMap> messageOf(const QString& key, const QVariant& value, OscSent& sent, QStringList& errors);
    // The entry's message written from its value, without its map; false when it cannot be.
    bool writeValue(const QString& key, const QVariant& value, OscSent& sent);
    // The entry's written message, written now if need be; false when it cannot be written.
    bool writePacket(const QVariantMap& message, OscSent& sent);
    // The message in the scratch buffer becomes the entry's written one.
    void keepPacket(OscSent& sent, std::size_t size);
    void send(const QString& key, const QVariant& value, OscSent& sent, QStringList& errors);

    QPointer<Show> _show;
    QString _prefix = QStringLiteral("tesmir");
    int _updateMs = 30000;
    OscEntries _entries;
    std::unique_ptr<OscKeyCache> _keys;
    // What a pass sends, handed on after it; storage kept from pass to pass.
    struct Outgoing {
        std::vector<QVariantMap> signalled;
        std::vector<QVariantMap> unwritten;
        std::vector<QByteArray> packets;

        void clear()
        {
            signalled.clear();
            unwritten.clear();
            packets.clear();
        }
    };

    Sink _sink;
    bool _writesPackets = true;
    Outgoing _outgoing;
    std::vector<std::uint8_t> _scratch;
};

} // namespace tesmir
