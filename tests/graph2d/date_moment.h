// A calendar moment for the date tests, and its serial date.
#pragma once

#include <gtest/gtest.h>

#include "graph2d/model/serial_date.h"
#include "vxgraphs.h"

namespace vxtest {

struct Moment {
    int year, month, day, hour = 0, minute = 0;
};

inline double SerialOf(const Moment& m, int mode = VXSD_EPOCH1899) {
    const VXDATEPARTS parts{m.month, m.day, m.year - 1900, m.hour, m.minute, 0, 0, 0};
    double serial = 0.0;
    EXPECT_TRUE(vx::CreateSerialDate(serial, parts, mode));
    return serial;
}

}  // namespace vxtest
