/* Platform calls: gdi.  C-compatible; included through vxplatform.h.
   Device contexts, pens, brushes, bitmaps, regions, palettes, mapping,
   drawing and blits.  Fonts and text calls are in text.h. */
#ifndef VXPLATFORM_GDI_H
#define VXPLATFORM_GDI_H

/* Object types of GetObjectType / GetCurrentObject. */
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_METADC 4
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_METAFILE 9
#define OBJ_MEMDC 10

/* Stock objects. */
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17
#define DC_BRUSH 18
#define DC_PEN 19

/* Pen styles. */
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_STYLE_MASK 0x0000000F

/* Brush styles and hatches. */
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

/* Background modes. */
#define TRANSPARENT 1
#define OPAQUE 2

/* Binary raster operations. */
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

/* Ternary raster operations. */
#define SRCCOPY ((DWORD)0x00CC0020)
#define SRCPAINT ((DWORD)0x00EE0086)
#define SRCAND ((DWORD)0x008800C6)
#define SRCINVERT ((DWORD)0x00660046)
#define SRCERASE ((DWORD)0x00440328)
#define NOTSRCCOPY ((DWORD)0x00330008)
#define NOTSRCERASE ((DWORD)0x001100A6)
#define MERGECOPY ((DWORD)0x00C000CA)
#define MERGEPAINT ((DWORD)0x00BB0226)
#define PATCOPY ((DWORD)0x00F00021)
#define PATPAINT ((DWORD)0x00FB0A09)
#define PATINVERT ((DWORD)0x005A0049)
#define DSTINVERT ((DWORD)0x00550009)
#define BLACKNESS ((DWORD)0x00000042)
#define WHITENESS ((DWORD)0x00FF0062)

/* Fill, stretch and arc modes. */
#define ALTERNATE 1
#define WINDING 2
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR
#define STRETCH_HALFTONE HALFTONE
#define AD_COUNTERCLOCKWISE 1
#define AD_CLOCKWISE 2

/* Mapping modes. */
#define MM_TEXT 1
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

/* Region results and combine modes. */
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_ERROR ERROR
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

/* GetDeviceCaps indexes and values. */
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMFONTS 22
#define NUMCOLORS 24
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define RASTERCAPS 38
#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define DT_RASCAMERA 3
#define DT_METAFILE 5
#define RC_BITBLT 1
#define RC_BANDING 2
#define RC_SCALING 4
#define RC_BITMAP64 8
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_STRETCHBLT 0x0800
#define RC_STRETCHDIB 0x2000

/* DIBs. */
#define BI_RGB 0
#define BI_RLE8 1
#define BI_RLE4 2
#define BI_BITFIELDS 3
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1
#define CBM_INIT 0x04

/* LoadImage. */
#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2
#define LR_DEFAULTCOLOR 0x0000
#define LR_MONOCHROME 0x0001
#define LR_LOADFROMFILE 0x0010
#define LR_DEFAULTSIZE 0x0040
#define LR_CREATEDIBSECTION 0x2000
#define LR_SHARED 0x8000

/* Palettes. */
#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04
#define CLR_INVALID 0xFFFFFFFF
#define GDI_ERROR 0xFFFFFFFFL

/* GradientFill and AlphaBlend. */
#define GRADIENT_FILL_RECT_H 0x00000000
#define GRADIENT_FILL_RECT_V 0x00000001
#define GRADIENT_FILL_TRIANGLE 0x00000002
#define AC_SRC_OVER 0x00
#define AC_SRC_ALPHA 0x01

typedef struct tagLOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
} LOGPEN, *PLOGPEN, *LPLOGPEN;

typedef struct tagLOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;
} LOGBRUSH, *PLOGBRUSH, *LPLOGBRUSH;

typedef struct tagBITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
} BITMAP, *PBITMAP, *LPBITMAP;

typedef struct tagRGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
} RGBQUAD, *LPRGBQUAD;

#pragma pack(push, 2)
typedef struct tagBITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
} BITMAPFILEHEADER, *LPBITMAPFILEHEADER;
#pragma pack(pop)

typedef struct tagBITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
} BITMAPINFOHEADER, *LPBITMAPINFOHEADER;

typedef struct tagBITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
} BITMAPINFO, *LPBITMAPINFO;

typedef struct tagDIBSECTION {
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3];
    HANDLE dshSection;
    DWORD dsOffset;
} DIBSECTION, *LPDIBSECTION;

typedef struct tagPALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
} PALETTEENTRY, *LPPALETTEENTRY;

typedef struct tagLOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
} LOGPALETTE, *LPLOGPALETTE;

typedef USHORT COLOR16;
typedef struct _TRIVERTEX {
    LONG x;
    LONG y;
    COLOR16 Red;
    COLOR16 Green;
    COLOR16 Blue;
    COLOR16 Alpha;
} TRIVERTEX, *PTRIVERTEX;

typedef struct _GRADIENT_RECT {
    ULONG UpperLeft;
    ULONG LowerRight;
} GRADIENT_RECT, *PGRADIENT_RECT;

typedef struct _GRADIENT_TRIANGLE {
    ULONG Vertex1;
    ULONG Vertex2;
    ULONG Vertex3;
} GRADIENT_TRIANGLE, *PGRADIENT_TRIANGLE;

typedef struct _BLENDFUNCTION {
    BYTE BlendOp;
    BYTE BlendFlags;
    BYTE SourceConstantAlpha;
    BYTE AlphaFormat;
} BLENDFUNCTION, *PBLENDFUNCTION;

/* Printer and display settings; defined with the printing calls. */
struct _devicemodeA;

/* Device contexts and their state. */
VX_EXTERN_C VXPLATFORM_API HDC CreateCompatibleDC(HDC dc);
VX_EXTERN_C VXPLATFORM_API HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR output, const struct _devicemodeA* init);
VX_EXTERN_C VXPLATFORM_API HDC CreateICA(LPCSTR driver, LPCSTR device, LPCSTR output, const struct _devicemodeA* init);
#define CreateDC CreateDCA
#define CreateIC CreateICA
VX_EXTERN_C VXPLATFORM_API BOOL DeleteDC(HDC dc);
VX_EXTERN_C VXPLATFORM_API int SaveDC(HDC dc);
VX_EXTERN_C VXPLATFORM_API BOOL RestoreDC(HDC dc, int saved);
VX_EXTERN_C VXPLATFORM_API int GetDeviceCaps(HDC dc, int index);
VX_EXTERN_C VXPLATFORM_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
VX_EXTERN_C VXPLATFORM_API HGDIOBJ GetCurrentObject(HDC dc, UINT type);
VX_EXTERN_C VXPLATFORM_API COLORREF SetTextColor(HDC dc, COLORREF color);
VX_EXTERN_C VXPLATFORM_API COLORREF GetTextColor(HDC dc);
VX_EXTERN_C VXPLATFORM_API COLORREF SetBkColor(HDC dc, COLORREF color);
VX_EXTERN_C VXPLATFORM_API COLORREF GetBkColor(HDC dc);
VX_EXTERN_C VXPLATFORM_API int SetBkMode(HDC dc, int mode);
VX_EXTERN_C VXPLATFORM_API int GetBkMode(HDC dc);
VX_EXTERN_C VXPLATFORM_API UINT SetTextAlign(HDC dc, UINT align);
VX_EXTERN_C VXPLATFORM_API UINT GetTextAlign(HDC dc);
VX_EXTERN_C VXPLATFORM_API int SetROP2(HDC dc, int rop2);
VX_EXTERN_C VXPLATFORM_API int GetROP2(HDC dc);
VX_EXTERN_C VXPLATFORM_API int SetPolyFillMode(HDC dc, int mode);
VX_EXTERN_C VXPLATFORM_API int GetPolyFillMode(HDC dc);
VX_EXTERN_C VXPLATFORM_API int SetStretchBltMode(HDC dc, int mode);
VX_EXTERN_C VXPLATFORM_API int GetStretchBltMode(HDC dc);
VX_EXTERN_C VXPLATFORM_API int SetArcDirection(HDC dc, int direction);
VX_EXTERN_C VXPLATFORM_API int GetArcDirection(HDC dc);
VX_EXTERN_C VXPLATFORM_API BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT previous);
VX_EXTERN_C VXPLATFORM_API BOOL GetBrushOrgEx(HDC dc, LPPOINT origin);
VX_EXTERN_C VXPLATFORM_API BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
VX_EXTERN_C VXPLATFORM_API BOOL GetCurrentPositionEx(HDC dc, LPPOINT position);

/* Coordinate spaces. */
VX_EXTERN_C VXPLATFORM_API int SetMapMode(HDC dc, int mode);
VX_EXTERN_C VXPLATFORM_API int GetMapMode(HDC dc);
VX_EXTERN_C VXPLATFORM_API BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous);
VX_EXTERN_C VXPLATFORM_API BOOL GetWindowOrgEx(HDC dc, LPPOINT origin);
VX_EXTERN_C VXPLATFORM_API BOOL SetWindowExtEx(HDC dc, int cx, int cy, LPSIZE previous);
VX_EXTERN_C VXPLATFORM_API BOOL GetWindowExtEx(HDC dc, LPSIZE extent);
VX_EXTERN_C VXPLATFORM_API BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous);
VX_EXTERN_C VXPLATFORM_API BOOL GetViewportOrgEx(HDC dc, LPPOINT origin);
VX_EXTERN_C VXPLATFORM_API BOOL SetViewportExtEx(HDC dc, int cx, int cy, LPSIZE previous);
VX_EXTERN_C VXPLATFORM_API BOOL GetViewportExtEx(HDC dc, LPSIZE extent);
VX_EXTERN_C VXPLATFORM_API BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous);
VX_EXTERN_C VXPLATFORM_API BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous);
VX_EXTERN_C VXPLATFORM_API BOOL ScaleWindowExtEx(HDC dc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous);
VX_EXTERN_C VXPLATFORM_API BOOL ScaleViewportExtEx(HDC dc, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous);
VX_EXTERN_C VXPLATFORM_API BOOL LPtoDP(HDC dc, LPPOINT points, int count);
VX_EXTERN_C VXPLATFORM_API BOOL DPtoLP(HDC dc, LPPOINT points, int count);

/* Objects. */
VX_EXTERN_C VXPLATFORM_API HGDIOBJ GetStockObject(int index);
VX_EXTERN_C VXPLATFORM_API BOOL DeleteObject(HGDIOBJ object);
VX_EXTERN_C VXPLATFORM_API int GetObjectA(HGDIOBJ object, int size, LPVOID buffer);
#define GetObject GetObjectA
VX_EXTERN_C VXPLATFORM_API DWORD GetObjectType(HGDIOBJ object);
VX_EXTERN_C VXPLATFORM_API HPEN CreatePen(int style, int width, COLORREF color);
VX_EXTERN_C VXPLATFORM_API HPEN CreatePenIndirect(const LOGPEN* pen);
VX_EXTERN_C VXPLATFORM_API HBRUSH CreateSolidBrush(COLORREF color);
VX_EXTERN_C VXPLATFORM_API HBRUSH CreateHatchBrush(int hatch, COLORREF color);
VX_EXTERN_C VXPLATFORM_API HBRUSH CreatePatternBrush(HBITMAP bitmap);
VX_EXTERN_C VXPLATFORM_API HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);

/* Regions and clipping. */
VX_EXTERN_C VXPLATFORM_API HRGN CreateRectRgn(int left, int top, int right, int bottom);
VX_EXTERN_C VXPLATFORM_API HRGN CreateRectRgnIndirect(const RECT* rect);
VX_EXTERN_C VXPLATFORM_API HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
VX_EXTERN_C VXPLATFORM_API HRGN CreateEllipticRgnIndirect(const RECT* rect);
VX_EXTERN_C VXPLATFORM_API HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
VX_EXTERN_C VXPLATFORM_API BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
VX_EXTERN_C VXPLATFORM_API int CombineRgn(HRGN dest, HRGN source1, HRGN source2, int mode);
VX_EXTERN_C VXPLATFORM_API int OffsetRgn(HRGN region, int dx, int dy);
VX_EXTERN_C VXPLATFORM_API BOOL PtInRegion(HRGN region, int x, int y);
VX_EXTERN_C VXPLATFORM_API BOOL RectInRegion(HRGN region, const RECT* rect);
VX_EXTERN_C VXPLATFORM_API int GetRgnBox(HRGN region, LPRECT box);
VX_EXTERN_C VXPLATFORM_API BOOL EqualRgn(HRGN region1, HRGN region2);
VX_EXTERN_C VXPLATFORM_API int SelectClipRgn(HDC dc, HRGN region);
VX_EXTERN_C VXPLATFORM_API int ExtSelectClipRgn(HDC dc, HRGN region, int mode);
VX_EXTERN_C VXPLATFORM_API int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
VX_EXTERN_C VXPLATFORM_API int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
VX_EXTERN_C VXPLATFORM_API int OffsetClipRgn(HDC dc, int dx, int dy);
VX_EXTERN_C VXPLATFORM_API int GetClipBox(HDC dc, LPRECT box);
VX_EXTERN_C VXPLATFORM_API int GetClipRgn(HDC dc, HRGN region);

/* Drawing. */
VX_EXTERN_C VXPLATFORM_API BOOL LineTo(HDC dc, int x, int y);
VX_EXTERN_C VXPLATFORM_API BOOL Polyline(HDC dc, const POINT* points, int count);
VX_EXTERN_C VXPLATFORM_API BOOL PolylineTo(HDC dc, const POINT* points, DWORD count);
VX_EXTERN_C VXPLATFORM_API BOOL Polygon(HDC dc, const POINT* points, int count);
VX_EXTERN_C VXPLATFORM_API BOOL PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons);
VX_EXTERN_C VXPLATFORM_API BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
VX_EXTERN_C VXPLATFORM_API BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height);
VX_EXTERN_C VXPLATFORM_API BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
VX_EXTERN_C VXPLATFORM_API BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
VX_EXTERN_C VXPLATFORM_API BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
VX_EXTERN_C VXPLATFORM_API BOOL Chord(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
VX_EXTERN_C VXPLATFORM_API COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
VX_EXTERN_C VXPLATFORM_API BOOL SetPixelV(HDC dc, int x, int y, COLORREF color);
VX_EXTERN_C VXPLATFORM_API COLORREF GetPixel(HDC dc, int x, int y);
VX_EXTERN_C VXPLATFORM_API int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
VX_EXTERN_C VXPLATFORM_API int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
VX_EXTERN_C VXPLATFORM_API BOOL InvertRect(HDC dc, const RECT* rect);
VX_EXTERN_C VXPLATFORM_API BOOL DrawFocusRect(HDC dc, const RECT* rect);
VX_EXTERN_C VXPLATFORM_API BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
VX_EXTERN_C VXPLATFORM_API BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height);
VX_EXTERN_C VXPLATFORM_API BOOL PaintRgn(HDC dc, HRGN region);
VX_EXTERN_C VXPLATFORM_API BOOL InvertRgn(HDC dc, HRGN region);

/* Bitmaps and blits. */
VX_EXTERN_C VXPLATFORM_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
VX_EXTERN_C VXPLATFORM_API HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
VX_EXTERN_C VXPLATFORM_API HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset);
VX_EXTERN_C VXPLATFORM_API int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage);
VX_EXTERN_C VXPLATFORM_API int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);
VX_EXTERN_C VXPLATFORM_API int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
VX_EXTERN_C VXPLATFORM_API BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
VX_EXTERN_C VXPLATFORM_API BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop);
VX_EXTERN_C VXPLATFORM_API BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, int srcWidth, int srcHeight, DWORD rop);
VX_EXTERN_C VXPLATFORM_API BOOL GradientFill(HDC dc, PTRIVERTEX vertices, ULONG vertexCount, LPVOID mesh, ULONG meshCount, ULONG mode);
VX_EXTERN_C VXPLATFORM_API BOOL AlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, int srcWidth, int srcHeight, BLENDFUNCTION blend);
VX_EXTERN_C VXPLATFORM_API HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
VX_EXTERN_C VXPLATFORM_API HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
#define LoadBitmap LoadBitmapA
#define LoadImage LoadImageA

/* Palettes. */
VX_EXTERN_C VXPLATFORM_API HPALETTE CreatePalette(const LOGPALETTE* palette);
VX_EXTERN_C VXPLATFORM_API HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
VX_EXTERN_C VXPLATFORM_API UINT RealizePalette(HDC dc);
VX_EXTERN_C VXPLATFORM_API COLORREF GetNearestColor(HDC dc, COLORREF color);
VX_EXTERN_C VXPLATFORM_API UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
VX_EXTERN_C VXPLATFORM_API UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, LPPALETTEENTRY entries);

/* Records read from files and resources, or exchanged with the system's
   callers, keep the system's 64-bit layouts. */
#ifdef __cplusplus
static_assert(sizeof(LOGPEN) == 16, "LOGPEN keeps the system's layout");
static_assert(sizeof(LOGBRUSH) == 16, "LOGBRUSH keeps the system's layout");
static_assert(sizeof(BITMAP) == 32, "BITMAP keeps the system's layout");
static_assert(sizeof(BITMAPFILEHEADER) == 14, "BITMAPFILEHEADER keeps the file layout");
static_assert(sizeof(BITMAPINFOHEADER) == 40, "BITMAPINFOHEADER keeps the file layout");
static_assert(sizeof(RGBQUAD) == 4 && sizeof(PALETTEENTRY) == 4, "colour entries are four bytes");
static_assert(sizeof(LOGPALETTE) == 8, "LOGPALETTE keeps the system's layout");
static_assert(sizeof(TRIVERTEX) == 16 && sizeof(GRADIENT_RECT) == 8, "gradient records keep their layout");
static_assert(sizeof(BLENDFUNCTION) == 4, "BLENDFUNCTION is passed by value as four bytes");
#endif

#endif
