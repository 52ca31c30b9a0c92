/*
 * Defines the process-wide state that all charts share and one function that puts it back to its
 * starting values. Clearing only overwrites variables: it deletes no map and unloads no module, so
 * any release through these pointers has to come first.
 */
#include "frame/library_state.h"

#include <cstring>

CMapHWndToPtr* dllChartRegistry = nullptr;
CMapHWndToWord* dllHelpContextMap = nullptr;
BOOL dllDebugOutput = FALSE;
BOOL dllPartialState = FALSE;
HMODULE dllMsimg32;
VXGRADIENTFILLPROC dllGradientFill = nullptr;
VXALPHABLENDPROC dllAlphaBlend = nullptr;

char dllIntlThousand[4];
char dllIntlList[4];
char dllIntlTime[4];
char dllIntlDate[4];
char dllIntlDecimal[4];
char dllIntlAM[10];
char dllIntlPM[10];
char dllIntlShortDate[20];
char dllIntlLongDate[40];
int dllIntlTLZero = 0;
int dllIntlTimeFormat = 0;
int dllIntlDateOrder = 0;

namespace vx {
namespace {

// Taking the array by reference deduces its full width, so each buffer is zeroed to the end
// whatever its size.
template <size_t N>
void ClearText(char (&text)[N]) {
    std::memset(text, 0, N);
}

}  // namespace

void ClearLibraryState() {
    dllChartRegistry = nullptr;
    dllHelpContextMap = nullptr;
    dllDebugOutput = FALSE;
    dllPartialState = FALSE;
    dllResourceInstance = nullptr;
    dllResourceCharSet = 0;
    // The two entry pointers go together with the module handle, so none outlasts it here.
    dllMsimg32 = nullptr;
    dllGradientFill = nullptr;
    dllAlphaBlend = nullptr;
    ClearText(dllIntlThousand);
    ClearText(dllIntlList);
    ClearText(dllIntlTime);
    ClearText(dllIntlDate);
    ClearText(dllIntlDecimal);
    ClearText(dllIntlAM);
    ClearText(dllIntlPM);
    ClearText(dllIntlShortDate);
    ClearText(dllIntlLongDate);
    dllIntlTLZero = dllIntlTimeFormat = dllIntlDateOrder = 0;
}

}  // namespace vx
