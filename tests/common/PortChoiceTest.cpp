// The port choice numbers are stored in options files: every number must
// keep naming the line it always named.
#include "PortChoice.h"

#include <gtest/gtest.h>

TEST(PortChoice, eachStoredNumberNamesItsLine)
{
    struct Case
    {
        int choice;
        PortKind kind;
        int comNumber;
    };
    const Case cases[] = {
        {-1, PortKind::None, 0}, {kPortNone, PortKind::None, 0},
        {1, PortKind::Com, 1},   {4, PortKind::Com, 4},
        {5, PortKind::None, 0},  {8, PortKind::None, 0},
        {9, PortKind::Usb, 0},   {kPortUsb, PortKind::Usb, 0},
        {19, PortKind::Usb, 0},  {kPortSimulated, PortKind::Simulated, 0},
        {21, PortKind::Usb, 0},  {kPortDevice, PortKind::Device, 0},
        {31, PortKind::Usb, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        EXPECT_EQ(PortKindOf(c.choice), c.kind);
        EXPECT_EQ(ComPortNumber(c.choice), c.comNumber);
    }
}
