/*
 * Moves a theme's area settings to and from one FlatBuffers sub-table, which is written only when
 * its group is asked for and changes nothing when a read finds it absent.
 */
#include "model/layout/UserTheme.h"

namespace tesmir {

flatbuffers::uoffset_t UserTheme::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    flatbuffers::Offset<fbs::UserThemeArea> area;
    if ((attributes >> AREA_GROUP) & 1u)
        area = fbs::CreateUserThemeArea(builder, areaPadding(), areaRadius(), areaOutlined(), areaHorizontalSnapSize(),
            areaVerticalSnapSize(), areaMinStepsToSplit());
    return fbs::CreateUserTheme(builder, area).o;
}

bool UserTheme::flatbuffersReadTable(const fbs::UserTheme& table, const netrep::Flags&)
{
    if (const auto* area = table.area()) {
        // Within a sub-table that is present, a missing value reads as its schema default, 0 or
        // false, and replaces the current one.
        setAreaPadding(area->areaPadding());
        setAreaRadius(area->areaRadius());
        setAreaOutlined(area->areaOutlined());
        setAreaHorizontalSnapSize(area->areaHorizontalSnapSize());
        setAreaVerticalSnapSize(area->areaVerticalSnapSize());
        setAreaMinStepsToSplit(area->areaMinStepsToSplit());
    }
    return true;
}

} // namespace tesmir
