#include "model/show/ActionScript.h"

#include "common/qt/FbsText.h"

namespace tesmir {

ActionScript::ActionScript(QObject* parent)
    : TableObject(parent)
{
}

flatbuffers::uoffset_t ActionScript::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    flatbuffers::Offset<fbs::ActionScriptDescription> description;
    if (attributes & (netrep::Flags{1} << DESCRIPTION_GROUP)) {
        const auto name = builder.CreateString(_name.toStdString());
        const auto category = builder.CreateString(_category.toStdString());
        const auto text = builder.CreateString(_description.toStdString());
        description = fbs::CreateActionScriptDescription(builder, name, category, text);
    }
    flatbuffers::Offset<fbs::ActionScriptSource> source;
    if (attributes & (netrep::Flags{1} << SOURCE_GROUP))
        source = fbs::CreateActionScriptSource(builder, builder.CreateString(_script.toStdString()));
    flatbuffers::Offset<fbs::ActionScriptLiveTest> liveTest;
    if (attributes & (netrep::Flags{1} << LIVE_TEST_GROUP))
        liveTest = fbs::CreateActionScriptLiveTest(builder, _liveTestEnabled);
    return fbs::CreateActionScript(builder, description, source, liveTest).o;
}

bool ActionScript::flatbuffersReadTable(const fbs::ActionScript& table, const netrep::Flags&)
{
    if (const auto* d = table.description()) {
        if (const auto* text = d->name())
            setName(common::qt::textOf(*text));
        if (const auto* text = d->description())
            setDescription(common::qt::textOf(*text));
        if (const auto* text = d->category())
            setCategory(common::qt::textOf(*text));
    }
    if (const auto* s = table.source(); s && s->script())
        setScript(common::qt::textOf(*s->script()));
    if (const auto* l = table.liveTest())
        setLiveTestEnabled(l->liveTestEnabled());
    return true;
}

} // namespace tesmir
