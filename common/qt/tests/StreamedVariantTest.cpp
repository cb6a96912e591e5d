/*
 * Compares readStreamedVariant() with Qt's own reading of a QVariant from a QDataStream. Sound
 * streams, and sound streams cut short, must give what Qt gives. Streams built by hand to claim
 * huge sizes or endless nesting must give an invalid value, and they are never passed to Qt's
 * reader here. Corrupted streams may give either Qt's value or none.
 */
#include "common/qt/StreamedVariant.h"

#include <QBitArray>
#include <QDateTime>
#include <QLine>
#include <QLocale>
#include <QRect>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace common::qt {
namespace {

// The format of a stream depends on its version and is not recorded in the bytes, so writer and
// reader must be told the same one.
const std::vector<QDataStream::Version> VERSIONS = {QDataStream::Qt_4_0, QDataStream::Qt_5_6};

QByteArray streamed(const QVariant& value, QDataStream::Version version)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(version);
    stream << value;
    return bytes;
}

// The reference reading. On bytes that end too early it returns whatever Qt leaves in the value,
// and that is compared too.
QVariant qtRead(const QByteArray& bytes, QDataStream::Version version)
{
    QDataStream stream(bytes);
    stream.setVersion(version);
    QVariant value;
    stream >> value;
    return value;
}

// Equal to the letter, the type included.
std::string form(const QVariant& value)
{
    // Comparing with == would not do: QVariant converts between numeric types, so 42 and 42u would
    // pass as equal. The type number in front keeps them apart.
    return std::to_string(value.userType()) + ":" + streamed(value, QDataStream::Qt_5_6).toHex().toStdString();
}

// Every type the walk follows, nested too.
std::vector<QVariant> everyType()
{
    const QDateTime when(QDate(2026, 12, 31), QTime(23, 59, 58, 7), Qt::UTC);
    // Null and empty strings are both listed because they stream differently: a null one has the
    // length 0xffffffff, an empty one 0.
    return {
        QVariant(),
        QVariant::fromValue(nullptr),
        true,
        42,
        42u,
        -(qlonglong(1) << 40),
        qulonglong(1) << 63,
        0.1,
        QVariant(1.5f),
        QVariant::fromValue<long>(-7),
        QVariant::fromValue<ulong>(7),
        QVariant::fromValue<short>(-3),
        QVariant::fromValue<ushort>(3),
        QVariant::fromValue<char>('c'),
        QVariant::fromValue<signed char>(-2),
        QVariant::fromValue<uchar>(200),
        QChar(0x263a),
        QString(),
        QString(""),
        QString::fromUtf8("é€😀"),
        QByteArray(),
        QByteArray("\0\x01", 2),
        QStringList{"a", QString(), ""},
        QVariant::fromValue(QByteArrayList{"x", QByteArray()}),
        QBitArray(13, true),
        QDate(2026, 12, 31),
        QTime(1, 2, 3, 4),
        when,
        QDateTime(when.date(), when.time(), Qt::OffsetFromUTC, 3600),
        QDateTime(when.date(), when.time(), QTimeZone("Europe/Paris")),
        QDateTime(when.date(), when.time(), QTimeZone("UTC+01:30", 5400, "Nowhere", "NWT", QLocale::France, "a comment")),
        QUrl("https://example.org/a b"),
        QLocale(QLocale::French, QLocale::Canada),
        QRect(1, 2, 3, 4),
        QRectF(1.5, 2, 3, 4),
        QSize(5, 6),
        QSizeF(5.5, 6),
        QPoint(-7, 8),
        QPointF(-7.5, 8),
        QLine(1, 2, 3, 4),
        QLineF(1, 2, 3, 4.5),
        QUuid("{67c8770b-44f1-410a-ab9a-f9b5446f13ee}"),
        QVariantList{1, QVariantList{"nested", QVariantMap{{"k", QStringList{"v"}}}}},
        QVariantMap{{"a", 1}, {"b", QVariantList{2, 3}}},
        QVariantHash{{"h", QByteArray("x")}},
    };
}

TEST(StreamedVariant, ReadsWhatQtStreamsAsQtReadsIt)
{
    for (const QDataStream::Version version : VERSIONS) {
        for (const QVariant& value : everyType()) {
            const QByteArray bytes = streamed(value, version);
            SCOPED_TRACE(std::to_string(version) + ", " + std::to_string(value.userType()) + ", " + bytes.toHex().toStdString());
            // The expected side is Qt's reading, not the value that was streamed, because an older
            // format may not keep everything a value holds.
            EXPECT_EQ(form(readStreamedVariant(bytes, version)), form(qtRead(bytes, version)));
            // A cut stream ends where Qt's reader ends too.
            for (int size = 0; size < bytes.size(); ++size)
                EXPECT_EQ(form(readStreamedVariant(bytes.left(size), version)), form(qtRead(bytes.left(size), version)));
        }
    }
}

// Four bytes, high byte first, as QDataStream writes type numbers, counts and lengths: word(1) is
// 00 00 00 01.
QByteArray word(quint32 value)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}

// Streams whose reading by Qt asks for more memory than there is (under the sanitizers, ends the
// test), or goes deeper than a stack, or cannot be followed: no value.
TEST(StreamedVariant, AStreamQtCouldNotSurviveGivesNoValue)
{
    const QByteArray list = word(QMetaType::QVariantList);
    QByteArray deep;
    // Each round adds a list type and a count of 1, so the next round is that list's single item:
    // 100000 lists inside each other in 800000 bytes.
    for (int i = 0; i < 100000; ++i)
        deep += list + word(1);
    struct Case {
        const char* label;
        QByteArray bytes;
    };
    // A claimed count is far above what the bytes can hold: the first list announces 0x7fffffff
    // items and is followed by 8 bytes, enough for one int. In the map case, word(1) is the number
    // of entries, word(2) the key's length in bytes and "\0k" the key in UTF-16. The four bytes of
    // "Foo" include its final zero.
    const std::vector<Case> cases = {
        {"a list of more than there is", list + word(0x7fffffff) + word(QMetaType::Int) + word(1)},
        {"a list past what memory takes", list + word(0xfffffff0)},
        {"strings", word(QMetaType::QStringList) + word(0x10000000)},
        {"byte arrays", word(QMetaType::QByteArrayList) + word(0x20000000)},
        {"in a map", word(QMetaType::QVariantMap) + word(1) + word(2) + QByteArray("\0k", 2) + list + word(0x30000000)},
        {"in a list, after an item", list + word(2) + word(QMetaType::Int) + word(7) + list + word(0x40000000)},
        {"nested past a stack", deep},
        {"a type of the user's", word(127) + word(4) + QByteArray("Foo", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Read as Qt 4.0, whose format has no null flag between the type and the value, which is
        // how the bytes above are laid out.
        EXPECT_FALSE(readStreamedVariant(c.bytes, QDataStream::Qt_4_0).isValid());
    }
}

// A corrupt stream gives Qt's value whenever it gives one.
TEST(StreamedVariant, EveryCorruptionReadsAsQtOrGivesNoValue)
{
    // Nested containers, so that the replaced bytes fall on type numbers, counts, lengths, keys
    // and contents.
    const QVariant sample = QVariantMap{{"list", QVariantList{1, "two", QStringList{"3"}}}, {"bytes", QByteArray("4")}};
    for (const QDataStream::Version version : VERSIONS) {
        const QByteArray bytes = streamed(sample, version);
        for (int at = 0; at < bytes.size(); ++at) {
            for (const char replacement : {'\0', '\x01', '\x7f', '\xff'}) {
                QByteArray corrupt = bytes;
                corrupt[at] = replacement;
                SCOPED_TRACE(std::to_string(at) + " as " + std::to_string(int(replacement)));
                const QVariant read = readStreamedVariant(corrupt, version);
                // No value is accepted for any corruption, even one Qt can read. Qt's reader runs
                // only on streams that were accepted, so a corrupt count refused here never
                // reaches it.
                if (read.isValid()) {
                    EXPECT_EQ(form(read), form(qtRead(corrupt, version)));
                }
            }
        }
    }
}

} // namespace
} // namespace common::qt
