#include "commands/AreaListAreaDragMacro.h"

#include "commands/AreaListSplitArea.h"

namespace tesmir::command {

AreaListAreaDragMacro::AreaListAreaDragMacro(const QString& text, netrep::command::Command* parent)
    : MacroCommand(text, parent)
{
}

int AreaListAreaDragMacro::id() const
{
    return static_cast<int>(AreaListSplitArea::KEY);
}

std::uint32_t AreaListAreaDragMacro::key() const
{
    return KEY;
}

} // namespace tesmir::command
