// The text of a settings file, as an operator may have edited it: read, written again and read
// once more, with every value Qt streams in it ("@Variant(...)") read only where it is safe.
#include "fuzz/support/Fuzz.h"

#include "common/qt/IniText.h"

#include <QRect>
#include <QStringList>

namespace tesmir::fuzz {

void setUp() {}

std::vector<Bytes> seeds()
{
    const QSettings::SettingsMap settings = {
        {"station/showOpened", true},
        {"station/showPath", "/home/operator/Gala.tesmir"},
        {"{67c8770b-44f1-410a-ab9a-f9b5446f13ee}/secrets/3/password", "p;a,s=s\"w\\o\trd"},
        {"allowedCommands", QStringList{"setTargetName", "@at", ""}},
        {"crashReport/enabled", "true"},
        {"unicode", QString::fromUtf8("é€😀")},
        {"map", QVariantMap{{"list", QVariantList{1, "two", QStringList{"3"}}}, {"bytes", QByteArray("\x01", 1)}}},
        {"rect", QRect(1, 2, 3, 4)},
    };
    const QByteArray text = common::qt::iniText(settings);
    const QByteArray edited("; edited\n[General]\nkey = \"quoted, =;\" ; comment\ncont=a\\\nb\n[%General]\nx=\\x41\\101\n");
    return {Bytes(text.begin(), text.end()), Bytes(edited.begin(), edited.end())};
}

} // namespace tesmir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    common::qt::readIniText(common::qt::iniText(common::qt::readIniText(text)));
    return 0;
}
