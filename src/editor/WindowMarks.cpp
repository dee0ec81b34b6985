/*
 * Derives the window's check marks and usable controls from a project and a port choice. Each call
 * starts from a blank set of marks and reads nothing else, so equal input gives equal marks.
 */
#include "WindowMarks.h"

#include "PortChoice.h"
#include "Project.h"

WindowMarks MarksOf(const Project& p, int portChoice)
{
    WindowMarks m;
    // A count of 4 leaves the three marks off.
    m.curveCount = {p.curve_count == 1, p.curve_count == 2, p.curve_count == 6};
    m.dorodOra = p.power_jet_available;
    for (int mode = 0; mode < 3; ++mode)
        m.shiftDelayMode[std::size_t(mode)] = p.gearing == mode;
    m.noSpark = !p.spark;
    m.retarded = p.spark;
    for (int n = 1; n <= 4; ++n)
        m.comPort[std::size_t(n - 1)] = portChoice == n;
    m.usbPort = portChoice == kPortUsb;
    m.simulatedPort = portChoice == kPortSimulated;

    // The three-curve engine uses rows 1 to 3 whatever the curve count.
    m.usableCurveRows = p.special_190 ? 3 : p.curve_count;
    m.jetGroup = p.power_jet_available;
    // A jet's own switch counts only while power jets are available.
    m.jetControls = {p.power_jet_available && p.jet1_on != 0,
                     p.power_jet_available && p.jet2_on != 0};
    m.shiftDelay = p.gearing != 0;
    return m;
}
