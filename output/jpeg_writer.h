// The JPEG writer: a packed DIB as a baseline JFIF image with libjpeg's
// floating-point DCT and one comment marker.
#pragma once

#include "platform/afx/file.h"
#include "vxplatform.h"

namespace vx {

// To the named file or, without a name, into the file object, at quality
// nQuality (0 to 100); non-zero when the whole image got there.
BOOL WriteJpeg(LPCSTR lpszFilename, HGLOBAL hDib, CFile* pFile, int nQuality);

}  // namespace vx
