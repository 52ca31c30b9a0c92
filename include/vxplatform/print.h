/* Platform calls: printing.  C-compatible; included through vxplatform.h
   after the window calls.  Printers, their settings (DEVMODE) and
   capabilities, and the document calls of printer DCs, which write PDF files.

   Printers come from the settings (the profile: the settings file, or values
   injected by tests), never from anything loaded:

     [printers]
     names=Office Laser,Draft Plotter      ; in enumeration order; no commas
     [windows]
     device=Office Laser,winspool,LPT1:    ; the default printer (else the first)
     [printer:Office Laser]
     driver=winspool                       ; text only (default "winspool")
     port=LPT1:
     resolution=600                        ; dots per inch, 72..2400 (default 300)
     technology=raster                     ; or "plotter"
     folder=/srv/print/office              ; where its documents are written
     papers=1,9                            ; numbers, in order
     paper1=2159,2794,64,64,64,64,Letter   ; width,height,left,top,right,bottom
                                           ; (0.1 mm, portrait),name (<= 64)
     bins=7                                ; numbers, in order
     bin7=Automatically Select             ; name (<= 24)
     paper=1                               ; default paper (else the first)
     bin=7                                 ; default bin (else the first)
     orientation=portrait                  ; or "landscape"
     landscape=1                           ; 0: landscape is not offered

   A printer without a usable paper is left out.  Without printers there are
   none, and printing fails as on a system without one. */
#ifndef VXPLATFORM_PRINT_H
#define VXPLATFORM_PRINT_H

#define ERROR_INVALID_LEVEL 124
#define ERROR_PRINT_CANCELLED 63
#define ERROR_INVALID_PRINTER_NAME 1801

/* Printer settings. */
#define CCHDEVICENAME 32
#define CCHFORMNAME 32
#define DM_SPECVERSION 0x0400

#define DM_ORIENTATION 0x00000001L
#define DM_PAPERSIZE 0x00000002L
#define DM_PAPERLENGTH 0x00000004L
#define DM_PAPERWIDTH 0x00000008L
#define DM_SCALE 0x00000010L
#define DM_COPIES 0x00000100L
#define DM_DEFAULTSOURCE 0x00000200L
#define DM_PRINTQUALITY 0x00000400L
#define DM_COLOR 0x00000800L
#define DM_YRESOLUTION 0x00002000L
#define DM_FORMNAME 0x00010000L

#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2
#define DMPAPER_LETTER 1
#define DMPAPER_LEGAL 5
#define DMPAPER_A4 9
#define DMBIN_UPPER 1
#define DMBIN_LOWER 2
#define DMBIN_MANUAL 4
#define DMBIN_AUTO 7
#define DMCOLOR_MONOCHROME 1
#define DMCOLOR_COLOR 2

/* DocumentProperties modes and DeviceCapabilities queries. */
#define DM_UPDATE 1
#define DM_COPY 2
#define DM_PROMPT 4
#define DM_MODIFY 8
#define DM_OUT_DEFAULT DM_UPDATE
#define DM_OUT_BUFFER DM_COPY
#define DM_IN_PROMPT DM_PROMPT
#define DM_IN_BUFFER DM_MODIFY

#define DC_PAPERS 2
#define DC_PAPERSIZE 3
#define DC_BINS 6
#define DC_BINNAMES 12
#define DC_PAPERNAMES 16
#define DC_ORIENTATION 17

/* Lengths of the fixed name slots of DC_PAPERNAMES and DC_BINNAMES. */
#define CCHPAPERNAME 64
#define CCHBINNAME 24

/* EnumPrinters and the printer records. */
#define PRINTER_ENUM_DEFAULT 0x00000001
#define PRINTER_ENUM_LOCAL 0x00000002
#define PRINTER_ENUM_CONNECTIONS 0x00000004
#define PRINTER_ENUM_NAME 0x00000008
#define PRINTER_ATTRIBUTE_DEFAULT 0x00000004
#define PRINTER_ATTRIBUTE_LOCAL 0x00000040

/* Results of the document calls. */
#define SP_NOTREPORTED 0x4000
#define SP_ERROR (-1)
#define SP_APPABORT (-2)
#define SP_USERABORT (-3)
#define SP_OUTOFDISK (-4)
#define SP_OUTOFMEMORY (-5)

/* The printer part of the system's record, version 0x400: 148 bytes,
   followed by dmDriverExtra private bytes of the printer. */
typedef struct _devicemodeA {
    BYTE dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    short dmOrientation;
    short dmPaperSize;
    short dmPaperLength;
    short dmPaperWidth;
    short dmScale;
    short dmCopies;
    short dmDefaultSource;
    short dmPrintQuality;
    short dmColor;
    short dmDuplex;
    short dmYResolution;
    short dmTTOption;
    short dmCollate;
    BYTE dmFormName[CCHFORMNAME];
    WORD dmLogPixels;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmDisplayFlags;
    DWORD dmDisplayFrequency;
    DWORD dmICMMethod;
    DWORD dmICMIntent;
    DWORD dmMediaType;
    DWORD dmDitherType;
    DWORD dmReserved1;
    DWORD dmReserved2;
} DEVMODEA, *PDEVMODEA, *LPDEVMODEA;
typedef DEVMODEA DEVMODE;
typedef PDEVMODEA PDEVMODE;
typedef LPDEVMODEA LPDEVMODE;

typedef struct _PRINTER_INFO_2A {
    LPSTR pServerName;
    LPSTR pPrinterName;
    LPSTR pShareName;
    LPSTR pPortName;
    LPSTR pDriverName;
    LPSTR pComment;
    LPSTR pLocation;
    LPDEVMODEA pDevMode;
    LPSTR pSepFile;
    LPSTR pPrintProcessor;
    LPSTR pDatatype;
    LPSTR pParameters;
    LPVOID pSecurityDescriptor;
    DWORD Attributes;
    DWORD Priority;
    DWORD DefaultPriority;
    DWORD StartTime;
    DWORD UntilTime;
    DWORD Status;
    DWORD cJobs;
    DWORD AveragePPM;
} PRINTER_INFO_2A, *PPRINTER_INFO_2A, *LPPRINTER_INFO_2A;
typedef PRINTER_INFO_2A PRINTER_INFO_2;
typedef PPRINTER_INFO_2A PPRINTER_INFO_2;
typedef LPPRINTER_INFO_2A LPPRINTER_INFO_2;

typedef struct _PRINTER_DEFAULTSA {
    LPSTR pDatatype;
    LPDEVMODEA pDevMode;
    DWORD DesiredAccess;
} PRINTER_DEFAULTSA, *PPRINTER_DEFAULTSA, *LPPRINTER_DEFAULTSA;
typedef PRINTER_DEFAULTSA PRINTER_DEFAULTS;
typedef LPPRINTER_DEFAULTSA LPPRINTER_DEFAULTS;

typedef struct _DOCINFOA {
    int cbSize;
    LPCSTR lpszDocName;
    LPCSTR lpszOutput;
    LPCSTR lpszDatatype;
    DWORD fwType;
} DOCINFOA, *LPDOCINFOA;
typedef DOCINFOA DOCINFO;
typedef LPDOCINFOA LPDOCINFO;

typedef BOOL(CALLBACK* ABORTPROC)(HDC dc, int error);
typedef HANDLE* LPHANDLE;

/* The spooler.  Printer handles come from a table of their own; a closed
   handle fails with ERROR_INVALID_HANDLE.  EnumPrinters and GetPrinter know
   level 2 only: records first, their strings and settings after them in the
   caller's buffer; a missing or short buffer fails with
   ERROR_INSUFFICIENT_BUFFER and *pcbNeeded the size needed.  Every printer
   is local: PRINTER_ENUM_CONNECTIONS alone lists none. */
VX_EXTERN_C VXPLATFORM_API BOOL EnumPrintersA(DWORD Flags, LPSTR Name, DWORD Level, LPBYTE pPrinterEnum, DWORD cbBuf,
                                              LPDWORD pcbNeeded, LPDWORD pcReturned);
#define EnumPrinters EnumPrintersA
VX_EXTERN_C VXPLATFORM_API BOOL OpenPrinterA(LPSTR pPrinterName, LPHANDLE phPrinter, LPPRINTER_DEFAULTSA pDefault);
#define OpenPrinter OpenPrinterA
VX_EXTERN_C VXPLATFORM_API BOOL GetPrinterA(HANDLE hPrinter, DWORD Level, LPBYTE pPrinter, DWORD cbBuf,
                                            LPDWORD pcbNeeded);
#define GetPrinter GetPrinterA
VX_EXTERN_C VXPLATFORM_API BOOL ClosePrinter(HANDLE hPrinter);

/* fMode 0: the size of the printer's record with its private bytes.
   Otherwise the printer's defaults, merged with the fields pDevModeInput
   names (DM_IN_BUFFER), shown in the printer's setup (DM_IN_PROMPT: IDOK or
   IDCANCEL; cancel leaves the output alone) and copied out (DM_OUT_BUFFER).
   Negative for a bad printer handle or record, or a value the printer does
   not offer. */
VX_EXTERN_C VXPLATFORM_API LONG DocumentPropertiesA(HWND hWnd, HANDLE hPrinter, LPSTR pDeviceName,
                                                    PDEVMODEA pDevModeOutput, PDEVMODEA pDevModeInput, DWORD fMode);
#define DocumentProperties DocumentPropertiesA

/* The count of items, also when pOutput is given (then it must hold that
   many: WORDs for DC_PAPERS and DC_BINS, POINTs in 0.1 mm for
   DC_PAPERSIZE, slots of CCHPAPERNAME or CCHBINNAME characters for the
   names, cut to the slot).  DC_ORIENTATION: 90 when landscape is offered,
   else 0.  -1 for an unknown printer, port or query. */
VX_EXTERN_C VXPLATFORM_API int DeviceCapabilitiesA(LPCSTR pDevice, LPCSTR pPort, WORD fwCapability, LPSTR pOutput,
                                                   const DEVMODEA* pDevMode);
#define DeviceCapabilities DeviceCapabilitiesA

/* Documents on a printer DC (CreateDC with the printer's name; its paper and
   orientation from the DEVMODE).  StartDoc writes to lpszOutput when named,
   else to a new file in the printer's folder named from the document name
   (made safe, numbered rather than overwriting); the file appears at EndDoc.
   EndPage calls the abort procedure and answers SP_APPABORT when it returns
   FALSE.  A failed, aborted or deleted document leaves no file. */
VX_EXTERN_C VXPLATFORM_API int StartDocA(HDC hdc, const DOCINFOA* lpdi);
#define StartDoc StartDocA
VX_EXTERN_C VXPLATFORM_API int EndDoc(HDC hdc);
VX_EXTERN_C VXPLATFORM_API int AbortDoc(HDC hdc);
VX_EXTERN_C VXPLATFORM_API int StartPage(HDC hdc);
VX_EXTERN_C VXPLATFORM_API int EndPage(HDC hdc);
VX_EXTERN_C VXPLATFORM_API int SetAbortProc(HDC hdc, ABORTPROC proc);

#endif
