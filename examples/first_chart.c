/* The shortest host: a Graph of three subsets written to a PNG file. */
#include <stdio.h>

#include "vxgraphs.h"

/* Makes a chart without a window, fills it through property calls, writes it out as a PNG and
   destroys it. The two counts are set before the arrays that are sized by them. A call that
   returns zero ends the run with exit status 1, which Failed returns after naming the call. */
static int Failed(const char* call) {
    fprintf(stderr, "first_chart: %s failed\n", call);
    return 1;
}

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : "first_chart.png";
    const RECT rect = {0, 0, 640, 480};
    const float sales[3 * 4] = {12, 18, 15, 22, 8, 11, 14, 13, 20, 17, 19, 25};
    const DWORD colors[3] = {RGB(0, 90, 200), RGB(220, 80, 30), RGB(40, 160, 70)};
    SIZE size = {640, 480};
    /* The fourth argument names no parent, so the chart gets a windowless handle and no window is
       created for it. */
    HWND chart = VXcreate(VXOT_GRAPH, 0, &rect, 0, 1);
    if (!chart) return Failed("VXcreate");
    if (!VXnset(chart, VXP_nSUBSETS, 3)) return Failed("VXnset(VXP_nSUBSETS)");
    if (!VXnset(chart, VXP_nPOINTS, 4)) return Failed("VXnset(VXP_nPOINTS)");
    if (!VXvset(chart, VXP_afYDATA, sales, 3 * 4)) return Failed("VXvset(VXP_afYDATA)");
    if (!VXvset(chart, VXP_adwSUBSETCOLORS, colors, 3)) return Failed("VXvset(VXP_adwSUBSETCOLORS)");
    /* One string carries all three labels, separated by tabs, and the count is that of the labels. */
    if (!VXvset(chart, VXP_aszSUBSETLABELS, "North\tSouth\tEast", 3)) return Failed("VXvset(VXP_aszSUBSETLABELS)");
    if (!VXszset(chart, VXP_szMAINTITLE, "Sales by region")) return Failed("VXszset(VXP_szMAINTITLE)");
    if (!VXszset(chart, VXP_szSUBTITLE, "Units per quarter")) return Failed("VXszset(VXP_szSUBTITLE)");
    if (!VXcopypngtofile(chart, &size, path)) {
        fprintf(stderr, "first_chart: VXcopypngtofile could not write %s\n", path);
        return 1;
    }
    VXdestroy(chart);
    printf("first_chart: wrote %s\n", path);
    return 0;
}
