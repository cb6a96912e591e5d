#pragma once

#include <QLoggingCategory>

namespace corvalite {

// The library's Qt logging categories, each made on first use: "corvalite.utils" (start-up and
// fonts), "corvalite.folderTreeModel" and "corvalite.textfile".
Q_DECLARE_LOGGING_CATEGORY(utilsLog)
Q_DECLARE_LOGGING_CATEGORY(folderTreeModelLog)
Q_DECLARE_LOGGING_CATEGORY(textFileLog)

} // namespace corvalite
