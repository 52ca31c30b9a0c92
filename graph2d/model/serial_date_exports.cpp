// The host's entries to the serial-date conversions.  Pure arithmetic: they
// touch no chart, so nothing here can throw.
#include "graph2d/model/serial_date.h"

VX_EXTERN_C VXGRAPHS_API void VXcreateserialdate(double* pdSerial, const VXDATEPARTS* pParts, int nMode) {
    if (pdSerial == nullptr || pParts == nullptr) return;
    vx::CreateSerialDate(*pdSerial, *pParts, nMode);
}

VX_EXTERN_C VXGRAPHS_API void VXdecipherserialdate(const double* pdSerial, VXDATEPARTS* pParts, int nMode) {
    if (pdSerial == nullptr || pParts == nullptr) return;
    vx::DecipherSerialDate(*pdSerial, *pParts, nMode);
}
