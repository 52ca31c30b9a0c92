// Records that a chart keeps among its fields and hands between its
// drawing, legend, export and cache code.
#pragma once

#include "vxplatform.h"

class NCUIntArray;

// One entry of the legend table; thirteen 32-bit values.
struct LEGENDENTRY {
    int nId;  // subset index, or 10000 + index of an extra legend item
    int nSymbol;
    COLORREF crColor;
    BOOL bMonoSymbols;
    int nPointType;
    int nMethod;
    BOOL bHatched;
    int nHatch;
    COLORREF crOutline;
    int nReserved;
    int nSymbolWidth;
    int nTextWidth;
    int nAxis;
};
static_assert(sizeof(LEGENDENTRY) == 52, "a legend entry is thirteen 32-bit values");

// An area painted under the image metafile (gradient, bitmap or a
// translucent shadow strip); eleven 32-bit values.
struct BACKAREA {
    int nKind;
    int nLeft;
    int nTop;
    COLORREF crGradientStart;
    int nRight;
    int nBottom;
    COLORREF crGradientEnd;
    int nStyle;
    HBITMAP hBitmap;  // owned by the chart, not by the record
    int nBitmapStyle;
    BOOL bOutline;
};
static_assert(sizeof(BACKAREA) == 44, "a background area is eleven 32-bit values");

// Choices of the text export, passed from the dialog to the builders.
struct TEXTEXPORTOPTIONS {
    LPCSTR apszTypeCaption[3];
    int nTypeMask;
    int* pnSelSubsets;
    int nSelSubsets;
    int* pnSelPoints;
    int nSelPoints;
    int nScope;
    int nLabels;
    int nDelimOrOrder;
    BOOL bList;
    int nType;
    int nPrecision;
    BOOL bSubsetRows;
    int nValuesPerItem;
    int nHeaderRows;
    int nHeaderColumns;
    NCUIntArray* pRowItems;
    NCUIntArray* pColumnItems;
};

// Entries of the chart's pen, brush and hatch-brush caches.
struct PENCACHEENTRY {
    HPEN hPen;
    int nStyle;
    int nWidth;
    COLORREF crColor;
};
struct BRUSHCACHEENTRY {
    HBRUSH hBrush;
    COLORREF crColor;
};
struct HATCHCACHEENTRY {
    HBRUSH hBrush;
    COLORREF crColor;
    int nHatch;
};
static_assert(sizeof(PENCACHEENTRY) == 16 && sizeof(BRUSHCACHEENTRY) == 8 && sizeof(HATCHCACHEENTRY) == 12,
              "cache entries keep their 32-bit layout");
