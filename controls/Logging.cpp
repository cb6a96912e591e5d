/*
 * Defines the header's logging categories, binding each accessor to its filter name.
 */
#include "controls/Logging.h"

namespace corvalite {

Q_LOGGING_CATEGORY(utilsLog, "corvalite.utils")
Q_LOGGING_CATEGORY(folderTreeModelLog, "corvalite.folderTreeModel")
Q_LOGGING_CATEGORY(textFileLog, "corvalite.textfile")

} // namespace corvalite
