/*
 * Turns a list of report names of any length into flags; an empty list leaves them all false.
 */
#include "sensors/elikopp/SetReportList.h"

namespace elikopp {

SetReportList::SetReportList(Fields fields)
{
    for (const auto field : fields) {
        // OR-ing keeps a flag set once its name was seen, so order and duplicates do not matter.
        rrL = rrL || field == "RR_L";
        rraL = rraL || field == "RRA_L";
        coord = coord || field == "COORD";
        coordE = coordE || field == "COORD_E";
        lr = lr || field == "LR";
        lrE = lrE || field == "LR_E";
        calc = calc || field == "CALC";
    }
}

} // namespace elikopp
