/*
 * Saves and restores the log view's settings as one optional table, with the category filter as a
 * string inside it.
 */
#include "model/layout/AppLogView.h"

#include "common/qt/FbsText.h"

namespace tesmir {

flatbuffers::uoffset_t AppLogView::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    flatbuffers::Offset<fbs::AppLogViewSettings> settings;
    if ((attributes >> SETTINGS_GROUP) & 1u) {
        // The string has to exist in the buffer before the settings table is started; creating it
        // in between would break the builder's nesting rule.
        const auto filter = builder.CreateString(categoryFilter().toStdString());
        settings = fbs::CreateAppLogViewSettings(
            builder, timestampEnabled(), dayEnabled(), categoryEnabled(), categoryInLog(), filter, autoScroll());
    }
    return fbs::CreateAppLogView(builder, settings).o;
}

// Absent flags read as their defaults; an absent filter keeps the current one.
bool AppLogView::flatbuffersReadTable(const fbs::AppLogView& table, const netrep::Flags&)
{
    const auto* settings = table.settings();
    // A message without settings is still a valid one: nothing changes and the read succeeds.
    if (!settings)
        return true;
    setTimestampEnabled(settings->timestampEnabled());
    setDayEnabled(settings->dayEnabled());
    setCategoryEnabled(settings->categoryEnabled());
    setCategoryInLog(settings->categoryInLog());
    setAutoScroll(settings->autoScroll());
    if (const auto* filter = settings->categoryFilter())
        setCategoryFilter(common::qt::textOf(*filter));
    return true;
}

} // namespace tesmir
