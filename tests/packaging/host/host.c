/* A C99 host built against an installed copy of the library: it makes a
   windowless chart, sets and reads back properties, and destroys it.  Exits
   with 0 when every step did what the interface promises. */
#include <stdio.h>
#include <string.h>

#include "vxgraphs.h"

static int Fail(const char* step) {
    fprintf(stderr, "host: %s failed\n", step);
    return 1;
}

int main(void) {
    const RECT rect = {0, 0, 400, 300};
    HWND chart = VXcreate(VXOT_GRAPH, 0, &rect, 0, 1);
    if (!chart) return Fail("VXcreate");

    char title[256] = ""; /* holds any text field */
    const int set = VXnset(chart, VXP_nSUBSETS, 2) && VXnset(chart, VXP_nPOINTS, 12) &&
                    VXszset(chart, VXP_szMAINTITLE, "Installed");
    VXszget(chart, VXP_szMAINTITLE, title);
    const int readBack = VXnget(chart, VXP_nSUBSETS) == 2 && VXnget(chart, VXP_nPOINTS) == 12 &&
                         strcmp(title, "Installed") == 0;
    const int destroyed = VXdestroy(chart);

    if (!set) return Fail("setting properties");
    if (!readBack) return Fail("reading properties back");
    if (!destroyed) return Fail("VXdestroy");
    puts("host: chart created, set, read back and destroyed");
    return 0;
}
