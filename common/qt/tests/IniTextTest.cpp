#include "common/qt/IniText.h"
#include "common/qt/SettingsFile.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace common::qt {
namespace {

// What the writer must write as Qt does: every kind of value and key its INI format treats apart.
QSettings::SettingsMap everyKind()
{
    return {
        {"plain", "hello world"},
        {"General/x", 1},
        {"general", "top"},
        {"crashReport/enabled", true},
        {"{1234-abcd}/showPath", "/home/a b/Gala.tesmir"},
        {"{1234-abcd}/secrets/3/password", "p;a,s=s\"w\\o\trd"},
        {"spaces", " lead and trail "},
        {"unicode", QString::fromUtf8("é€😀")},
        {"digits after an escape", QString::fromUtf8("é12g")},
        {"at", "@home"},
        {"controls", QString::fromLatin1("\a\b\f\v\x01\x7f\r\n")},
        {"nul", QString::fromLatin1("a\0b", 3)},
        {"list", QStringList{"a", "b c", "", "@x", "d,e"}},
        {"one", QStringList{"only"}},
        {"empty", QStringList{}},
        {"int", 42},
        {"double", 0.1},
        {"long", qlonglong(1) << 40},
        {"bytes", QByteArray("\x01\x02zz", 4)},
        {"map", QVariantMap{{"k", 1}, {"s", "t"}}},
        {"rect", QRect(1, 2, 3, 4)},
        {"size", QSize(5, 6)},
        {"point", QPoint(-7, 8)},
        {"invalid", QVariant()},
        {"date", QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC)},
        {"variants of one", QVariantList{5}},
        {"variants", QVariantList{5, "x", QRect(0, 0, 1, 1)}},
        {"key with space/and/sub", "v"},
        {QString::fromUtf8("Ukeyé/ключ"), "v"},
    };
}

class IniText : public ::testing::Test {
protected:
    // A path no QSettings has seen: Qt keeps what it read of a file by its name.
    QString freshFile(const QByteArray& bytes)
    {
        const QString path = _dir.filePath(QStringLiteral("%1.conf").arg(++_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }

    // Every key and value the text gives, read as the program reads settings, with their types.
    static std::string readBack(QSettings& settings)
    {
        std::string out;
        for (const QString& key : settings.allKeys()) {
            const QVariant value = settings.value(key);
            QByteArray streamed;
            QDataStream stream(&streamed, QIODevice::WriteOnly);
            stream << value;
            out += key.toStdString() + " = " + streamed.toHex().toStdString() + "\n";
        }
        return out;
    }

    void expectReadAsQtReads(const QByteArray& bytes)
    {
        QSettings qt(freshFile(bytes), QSettings::IniFormat);
        QSettings ours(freshFile(bytes), SettingsFile::format());
        EXPECT_EQ(readBack(ours), readBack(qt)) << bytes.toStdString();
    }

private:
    QTemporaryDir _dir;
    int _files = 0;
};

TEST_F(IniText, WritesWhatQSettingsWrites)
{
    const QSettings::SettingsMap settings = everyKind();
    const QString path = freshFile({});
    {
        QSettings qt(path, QSettings::IniFormat);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            qt.setValue(it.key(), it.value());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(iniText(settings).toStdString(), file.readAll().toStdString());
}

// What Qt wrote and what an operator may write by hand: comments, quotes across lines, escaped
// line ends, repeated sections and keys, bytes past ASCII with and without a byte order mark.
const QByteArray HAND_WRITTEN = QByteArrayLiteral(
    "; a comment\n[General]\nkey = value ; trailing comment\n  spaced\t=\t\"quoted, with = and ;\"  \n"
    "list=a , \"b, c\",d\\x41e, \n[%General]\nx=1\n[general]\ny=2\n[sec%2Fname]\nk\\sub=\\\"\\?\\'\\\\\n"
    "cont=first\\\nsecond\n[sec]\ndup=1\n[ sec ]\ndup=2\nnoequals\n#hash=1\n=empty key\n"
    "oct=\\101\\0\\777x\nhex=\\x41\\x\\xZ\\x263a\\x\nrect=@Rect(1 2 3)\nsize=@Size(4 5)\npoint=@Point(6 7)\n"
    "at=@@x\ninv=@Invalid()\nstr=@String(a\\0b)\nba=@ByteArray(ab)\nlatin=\xe9t\xe9\ncrlf=1\r\n"
    "types=1, @Invalid(), @@y\n%U00e9%41%4=%zz\n[unclosed\nk=v\nq=\"open\nnext=1\n");

TEST_F(IniText, ReadsWhatQSettingsReads)
{
    for (const QByteArray& text : {iniText(everyKind()), HAND_WRITTEN, QByteArray("\xEF\xBB\xBFk=\xc3\xa9t\xc3\xa9, \xe9\n"),
             QByteArray(), QByteArray("\n\n"), QByteArray("[a]\nb=1\n[]\nc=2")}) {
        expectReadAsQtReads(text);
    }
}

// Without values Qt streams: a corrupt stream is the next test's.
QSettings::SettingsMap textKinds()
{
    QSettings::SettingsMap settings = everyKind();
    for (const char* streamed : {"map", "date", "variants of one"})
        settings.remove(QString::fromLatin1(streamed));
    return settings;
}

TEST_F(IniText, ReadsEveryCutAndCorruptionAsQSettingsDoes)
{
    const QByteArray full = iniText(everyKind()) + HAND_WRITTEN;
    for (int size = 0; size < full.size(); ++size) {
        SCOPED_TRACE("cut at " + std::to_string(size));
        expectReadAsQtReads(full.left(size));
    }
    const QByteArray sample = iniText(textKinds()) + HAND_WRITTEN;
    // Each byte once, as one of those the text gives a meaning to, or another.
    const QByteArray replacements("\0\n\r\"\\=;,[]%@()x\xff", 16);
    for (int at = 0; at < sample.size(); ++at) {
        QByteArray corrupt = sample;
        corrupt[at] = replacements.at(at % replacements.size());
        if (corrupt == sample)
            corrupt[at] = 'y';
        SCOPED_TRACE("byte " + std::to_string(at) + " as " + std::to_string(int(corrupt.at(at))));
        expectReadAsQtReads(corrupt);
        if (HasFailure())
            return;
    }
}

} // namespace
} // namespace common::qt
