/*
 * Compares two projects and sorts their differences into curves, engine and the rest.
 */
#include "DocumentChange.h"

DocumentChange ChangeBetween(const Project& before, const Project& after)
{
    DocumentChange change;
    for (std::size_t k = 0; k < std::size_t(kCurveCount); ++k)
        change.curves[k] = before.curves[k] != after.curves[k];
    change.engine = before.motornr != after.motornr || before.engine_name != after.engine_name;
    Project rest = after;
    // With equal curves, a remaining difference lies outside them.
    rest.curves = before.curves;
    change.options = !(rest == before);
    return change;
}
