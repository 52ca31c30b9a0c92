/* Platform calls: fonts and text.  C-compatible; included through vxplatform.h
   after the basic types and the GDI calls. */
#ifndef VXPLATFORM_TEXT_H
#define VXPLATFORM_TEXT_H

/* Declares the font and text calls of the layer, which share their types with the GDI calls. A
   LOGFONT describes the font wanted and goes through CreateFontIndirectA, or as separate arguments
   through CreateFontA, to give an HFONT. The drawing and measuring calls take an HDC, and a
   TEXTMETRIC reports the font in use there. The enumeration calls hand a LOGFONT and a TEXTMETRIC
   per font to a callback. Functions exist with the A suffix, and macros near the end map the plain
   names to them. */
#define LF_FACESIZE 32
/* Both sizes count the terminator, so a face name has at most 31 characters and a full name 63. */
#define LF_FULLFACESIZE 64

/* Weights. */
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
/* A second name for the same weight, like the other pairs below; a switch cannot have a case for
   both names. */
#define FW_ULTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_REGULAR 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_DEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_ULTRABOLD 800
#define FW_HEAVY 900
#define FW_BLACK 900

/* Character sets. */
#define ANSI_CHARSET 0
/* Not zero: a zero-filled LOGFONT asks for ANSI_CHARSET, not for this. */
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define MAC_CHARSET 77
#define SHIFTJIS_CHARSET 128
#define HANGEUL_CHARSET 129
#define HANGUL_CHARSET 129
#define JOHAB_CHARSET 130
#define GB2312_CHARSET 134
#define CHINESEBIG5_CHARSET 136
#define GREEK_CHARSET 161
#define TURKISH_CHARSET 162
#define VIETNAMESE_CHARSET 163
#define HEBREW_CHARSET 177
#define ARABIC_CHARSET 178
#define BALTIC_CHARSET 186
#define RUSSIAN_CHARSET 204
#define THAI_CHARSET 222
#define EASTEUROPE_CHARSET 238
#define OEM_CHARSET 255

/* Output precision. */
#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define OUT_OUTLINE_PRECIS 8

/* Clipping precision. */
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
/* Separates the precision number from the flags above bit 3: CLIP_STROKE_PRECIS | CLIP_LH_ANGLES
   is 0x12, and masking gives 2. */
#define CLIP_MASK 0x0f
#define CLIP_LH_ANGLES (1 << 4)
#define CLIP_TT_ALWAYS (2 << 4)
#define CLIP_EMBEDDED (8 << 4)

/* Quality. */
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4

/* Pitch (low bits) and family (high bits) of lfPitchAndFamily. */
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE (0 << 4)
/* Families start at bit 4 so that one can be combined with a pitch: FF_SWISS | VARIABLE_PITCH is
   0x22. */
#define FF_ROMAN (1 << 4)
#define FF_SWISS (2 << 4)
#define FF_MODERN (3 << 4)
#define FF_SCRIPT (4 << 4)
#define FF_DECORATIVE (5 << 4)

/* tmPitchAndFamily bits; TMPF_FIXED_PITCH set means a variable-pitch font. */
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

/* Font types reported by the enumeration. */
#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004

/* ntmFlags. */
#define NTM_ITALIC 0x00000001
#define NTM_BOLD 0x00000020
#define NTM_REGULAR 0x00000040

/* Text alignment (SetTextAlign). */
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
/* Includes the bit of TA_RIGHT, as TA_BASELINE includes that of TA_BOTTOM. Testing a single bit
   confuses them; mask with TA_CENTER or TA_BASELINE first, then compare for equality. */
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
/* The three terms share no bits, so the sum equals their OR: 24 + 6 + 1 = 31. */
#define TA_MASK (TA_BASELINE + TA_CENTER + TA_UPDATECP)

/* ExtTextOut options. */
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

/* DrawText formats. */
#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
/* Vertical centring, like DT_BOTTOM, takes effect only together with DT_SINGLELINE. */
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_NOCLIP 0x00000100
/* Measures instead of drawing and stores the result in the caller's rectangle, which is why
   DrawTextA takes a non-const one. */
#define DT_CALCRECT 0x00000400
/* Without this flag an '&' is not drawn but underlines the next character, and "&&" draws one '&'. */
#define DT_NOPREFIX 0x00000800

typedef struct tagLOGFONTA {
    /* Positive asks for a cell height, negative for a character height (the cell without internal
       leading), 0 for a default size. */
    LONG lfHeight;
    LONG lfWidth;
    /* In tenths of a degree, so 900 is a quarter turn. */
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];
} LOGFONTA, *PLOGFONTA, *LPLOGFONTA;
typedef LOGFONTA LOGFONT;
typedef LPLOGFONTA LPLOGFONT;

typedef struct tagTEXTMETRICA {
    /* Ascent plus descent. Internal leading lies inside this height, external leading outside it,
       so line spacing is tmHeight + tmExternalLeading. */
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICA, *PTEXTMETRICA, *LPTEXTMETRICA;
typedef TEXTMETRICA TEXTMETRIC;
typedef LPTEXTMETRICA LPTEXTMETRIC;

/* Repeats the fields of TEXTMETRICA in the same order, so a pointer to it can be read as one. The
   new fields start at offset 56, after three bytes of padding; keep both field lists in step. */
typedef struct tagNEWTEXTMETRICA {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    DWORD ntmFlags;
    UINT ntmSizeEM;
    UINT ntmCellHeight;
    UINT ntmAvgWidth;
} NEWTEXTMETRICA, *LPNEWTEXTMETRICA;
typedef NEWTEXTMETRICA NEWTEXTMETRIC;
typedef LPNEWTEXTMETRICA LPNEWTEXTMETRIC;

typedef struct tagFONTSIGNATURE {
    DWORD fsUsb[4];
    DWORD fsCsb[2];
} FONTSIGNATURE;

typedef struct tagNEWTEXTMETRICEXA {
    NEWTEXTMETRICA ntmTm;
    FONTSIGNATURE ntmFontSig;
} NEWTEXTMETRICEXA;
typedef NEWTEXTMETRICEXA NEWTEXTMETRICEX;

typedef struct tagENUMLOGFONTA {
    /* Must stay first: the callback receives a LOGFONTA pointer and casts it to reach the names
       that follow. */
    LOGFONTA elfLogFont;
    BYTE elfFullName[LF_FULLFACESIZE];
    BYTE elfStyle[LF_FACESIZE];
} ENUMLOGFONTA, *LPENUMLOGFONTA;
typedef ENUMLOGFONTA ENUMLOGFONT;
typedef LPENUMLOGFONTA LPENUMLOGFONT;

typedef struct tagENUMLOGFONTEXA {
    LOGFONTA elfLogFont;
    BYTE elfFullName[LF_FULLFACESIZE];
    BYTE elfStyle[LF_FACESIZE];
    BYTE elfScript[LF_FACESIZE];
} ENUMLOGFONTEXA, *LPENUMLOGFONTEXA;
typedef ENUMLOGFONTEXA ENUMLOGFONTEX;
typedef LPENUMLOGFONTEXA LPENUMLOGFONTEX;

/* The enumeration passes an ENUMLOGFONT(EX) and a NEWTEXTMETRIC(EX) through
   these generic pointer types; returning 0 stops it. */
typedef int(CALLBACK* FONTENUMPROCA)(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM);
typedef FONTENUMPROCA FONTENUMPROC;

/* The arguments follow the order of the LOGFONT fields. */
VX_EXTERN_C VXPLATFORM_API HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight,
                                             DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                                             DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                                             DWORD pitchAndFamily, LPCSTR faceName);
VX_EXTERN_C VXPLATFORM_API HFONT CreateFontIndirectA(const LOGFONTA* logFont);

VX_EXTERN_C VXPLATFORM_API BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int count);
VX_EXTERN_C VXPLATFORM_API BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text,
                                            UINT count, const INT* dx);
/* A count of -1 means the text is null-terminated. The result is the height of the text. */
VX_EXTERN_C VXPLATFORM_API int DrawTextA(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format);

VX_EXTERN_C VXPLATFORM_API BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, LPSIZE size);
VX_EXTERN_C VXPLATFORM_API BOOL GetTextExtentPointA(HDC hdc, LPCSTR text, int count, LPSIZE size);
/* Stores in fit how many characters lie within maxExtent; partialExtents, when given, needs room
   for count entries. */
VX_EXTERN_C VXPLATFORM_API BOOL GetTextExtentExPointA(HDC hdc, LPCSTR text, int count, int maxExtent, LPINT fit,
                                                      LPINT partialExtents, LPSIZE size);
VX_EXTERN_C VXPLATFORM_API BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA metrics);
VX_EXTERN_C VXPLATFORM_API int GetTextFaceA(HDC hdc, int count, LPSTR faceName);
/* The range includes last, so widths needs last - first + 1 entries: 26 for 'A' to 'Z'. */
VX_EXTERN_C VXPLATFORM_API BOOL GetCharWidthA(HDC hdc, UINT first, UINT last, LPINT widths);
VX_EXTERN_C VXPLATFORM_API BOOL GetCharWidth32A(HDC hdc, UINT first, UINT last, LPINT widths);
/* The spacing added after each character; 0x8000000 for a handle that is
   not a DC. */
VX_EXTERN_C VXPLATFORM_API int GetTextCharacterExtra(HDC hdc);

VX_EXTERN_C VXPLATFORM_API int EnumFontFamiliesA(HDC hdc, LPCSTR family, FONTENUMPROCA proc, LPARAM lParam);
VX_EXTERN_C VXPLATFORM_API int EnumFontFamiliesExA(HDC hdc, LPLOGFONTA logFont, FONTENUMPROCA proc, LPARAM lParam,
                                                   DWORD flags);

/* These are plain object macros, so they also rename any member or variable spelled the same in
   code that includes this header. */
#define CreateFont CreateFontA
#define CreateFontIndirect CreateFontIndirectA
#define TextOut TextOutA
#define ExtTextOut ExtTextOutA
#define DrawText DrawTextA
#define GetTextExtentPoint32 GetTextExtentPoint32A
#define GetTextExtentPoint GetTextExtentPointA
#define GetTextExtentExPoint GetTextExtentExPointA
#define GetTextMetrics GetTextMetricsA
#define GetTextFace GetTextFaceA
#define GetCharWidth GetCharWidthA
#define GetCharWidth32 GetCharWidth32A
#define EnumFontFamilies EnumFontFamiliesA
#define EnumFontFamiliesEx EnumFontFamiliesExA

#ifdef __cplusplus
/* Five 4-byte LONGs, eight bytes and 32 characters: 20 + 8 + 32 = 60. LONG must therefore stay 32
   bits wide on 64-bit builds too. */
static_assert(sizeof(LOGFONTA) == 60, "LOGFONT keeps the system's layout");
/* 44 bytes of LONGs and 9 single bytes make 53, padded to 56 for alignment. */
static_assert(sizeof(TEXTMETRICA) == 56, "TEXTMETRIC keeps the system's layout");
static_assert(sizeof(NEWTEXTMETRICA) == 72, "NEWTEXTMETRIC keeps the system's layout");
#endif

#endif
