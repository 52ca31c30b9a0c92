// CreateFont and CreateFontIndirect: font objects hold the LOGFONT as given;
// matching happens when a DC first measures or draws with it.
#include <cstring>

#include "platform/gdi/gdi_object.h"
#include "vxplatform.h"

using namespace vxp::gdi;

// Both calls end in one FontObject holding a copy of the LOGFONT, so the caller's struct may go
// away after the call; CreateFontA merely packs its arguments and forwards them.
HFONT CreateFontIndirectA(const LOGFONTA* logFont) {
    if (!logFont) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return HFONT();
    }
    FontObject font;
    font.logFont = *logFont;
    // A name that fills the array loses its last character here, so later readers find a
    // terminated string.
    font.logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    return HFONT(AddObject(std::move(font)));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCSTR faceName) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    // Compared with zero before narrowing: a flag of 256 would otherwise become 0 as a BYTE.
    lf.lfItalic = BYTE(italic != 0);
    lf.lfUnderline = BYTE(underline != 0);
    lf.lfStrikeOut = BYTE(strikeOut != 0);
    lf.lfCharSet = BYTE(charSet);
    lf.lfOutPrecision = BYTE(outPrecision);
    lf.lfClipPrecision = BYTE(clipPrecision);
    lf.lfQuality = BYTE(quality);
    lf.lfPitchAndFamily = BYTE(pitchAndFamily);
    if (faceName) std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}
