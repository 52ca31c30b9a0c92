// The window base class of every chart: one object is both the chart's
// data and settings and, when the chart has a window, that window.  The
// virtual operations below are the contract between the shared code and the
// chart kinds; each base body is what a chart kind without its own gets.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "frame/rbase_ent_fields.h"
#include "platform/afx/wnd/wnd.h"

class CDialog;
class CPrintGraphDlg;
class ChartBusy;

class RBaseEnt : public CWnd, public RBaseEntFields {
    DECLARE_SERIAL(RBaseEnt)
public:
    RBaseEnt();
    ~RBaseEnt() override;

    // Draws (0), moves (1) or erases (2) the XOR data cursor; hDC 0: the
    // operation takes a device context of its own.
    virtual void DrawCursor(HDC hDC, int nAction);
    // Leaves the hot spot under the client point in m_hsLastHit; callers
    // clear its type first, so a miss leaves type 0.
    virtual void HitTest(int x, int y);
    // Rebuilds the cached image for action VXRI_TOTAL .. VXRI_EXPORT at
    // cx by cy (0, 0: the window's size); non-zero when built.
    virtual BOOL ResetImage(int nAction, int cx, int cy);
    virtual BOOL PartialResetImage(int nFirstPoint, int nPoints);
    // Shows the popup menu at the client point and returns after the choice
    // was sent as a command; 0 when the chart has no popup menu.
    virtual BOOL ShowPopupMenu(int x, int y);
    virtual BOOL OnMenuCommand(UINT nID);
    virtual int LaunchCustomize();
    // The ids (2930-2937) of the pages the customization sheet shows for
    // this chart, in tab order (CustomizePageIds with what the kind knows).
    virtual std::vector<int> CustomizePages() const;
    // The 0-based position of page nPageId among them; 0 when it is not
    // shown.
    int GetCustomizePage(int nPageId) const;
    virtual void FindWidestValue();
    // The defaults of a new chart; 0 when they cannot be set.
    virtual BOOL InitDefaults();
    virtual BOOL Reinitialize();
    virtual BOOL ReinitializeCustoms();
    // A customization page's apply: the user set becomes the values in use
    // (the settings that have a user copy); a user set not in use yet first
    // takes the host's subset and point selections, but for one the page
    // writes itself.  Then the user set is in use.
    virtual void StoreShownAsUserSet(bool bPageWritesSubsetSelection, bool bPageWritesPointSelection);
    using CWnd::Serialize;
    virtual void Serialize(CArchive& ar, BOOL bPartial);
    virtual int LaunchTextExport(BOOL bToFile, LPCSTR lpszFilename);
    virtual int DoTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename, BOOL bCancelled);
    virtual void ApplyQuickStyle(int nStyle);
    virtual void DrawLegend(int nPassed, int y);
    virtual void DrawLegendItem(CDC* pDC, int x, int y, int nId, int nReserved1, int nReserved2, int nEntry,
                                BOOL bLeftAlign, LPCSTR pszText, int nReserved3);
    virtual void DrawLegendRows(int y);
    virtual void BuildLegendEntries();
    virtual int GetLegendSymbol(int nId, int nAxis, int* pnSymbol, COLORREF* pcrColor, COLORREF* pcrOutline,
                                BOOL* pbHatched, int* pnSymbolWidth, int* pnTextWidth, BOOL bMonoSymbols,
                                LPCSTR pszText);
    virtual void DrawTable(int nMode, int nTable, HDC hDC);
    // Fills pszText with the cursor prompt for the client point; 0: none.
    virtual BOOL GetPromptText(POINT* pt, LPSTR pszText);
    virtual void MoveCursor(int nAction);
    // What the window shows behind the picture and without one
    // (render/window_backgrounds.cpp): whether the desk, shadow strips or
    // recorded areas paint anything, their paint into hTarget (whose area
    // *prcTarget is; hReference gives the work bitmaps' format), and the
    // placeholder of a chart without a picture.
    virtual bool PaintsBackground() const;
    virtual void PaintBackgroundInto(HDC hReference, HDC hTarget, const RECT* prcTarget);
    virtual void DrawPlaceholder(CDC* pDC) const;

    // The image build frame (render/image_frame.cpp).  BeginImage reads the
    // action and the requested size and writes back the action built (an
    // export, and the first display build after a load, becomes VXRI_TOTAL)
    // and the settled size; EndImage takes that
    // action.  DiscardImage ends a build that cannot finish.
    void BeginImage(int* pnAction, int* pcx, int* pcy);
    void EndImage(int nAction);
    void DiscardImage();

    // Pen and brush caches of one drawing routine (render/gdi_cache.cpp).
    // The returned object is selected into pDC and stays the cache's.  A pen
    // width of 0 takes the width of line type nStyle (VXLT_*).
    void AllocGdiCaches();
    HPEN SelectCachedPen(CDC* pDC, int nStyle, int nWidth, COLORREF crColor);
    HBRUSH SelectCachedBrush(CDC* pDC, COLORREF crColor);  // 0xFFFFFFFF: hollow
    HBRUSH SelectCachedHatchBrush(CDC* pDC, COLORREF crColor, int nHatch);
    // A bar lit like a cylinder with cached pens (render/shaded_bar.cpp);
    // FALSE when drawn plain (thinner than the shading threshold) or not at
    // all.
    BOOL DrawShadedBar(CDC* pDC, RECT* pRect, COLORREF crColor);

    // The next colour of a pass over the subsets (frame/rbase_ent_reinit.cpp).
    COLORREF NextSubsetColor();

    // Gives the chart a host bitmap for one of its host slots (properties
    // 2117-2119).  A registered chart that held the same handle lets go of
    // it first, so a handle set on two charts is deleted once.
    void TakeHostBitmap(HBITMAP& slot, HBITMAP hBitmap);

    // Sends notification nCode in the chart's WM_COMMAND form to the parent
    // window, or for the scroll and reinitialized codes to m_hWndHost when
    // that is a window.  FALSE: the host destroyed the chart or gave it a
    // new window meanwhile, and the caller must return at once without
    // touching the chart (frame/chart_guard.cpp).
    BOOL Notify(UINT nCode);
    // VXdestroy's hook: TRUE when a handler of the chart is running, so the
    // chart is deleted when the outermost one returns instead of now.
    BOOL DeleteWhenIdle();
    // The hook of VXreinitialize (bCustomsOnly FALSE) and of
    // VXreinitializecustoms: TRUE when the host asks from inside a request
    // made during an image build (HostRequest, frame/chart_guard.h); the
    // chart then reinitializes when its outermost guard ends.
    BOOL ReinitializeWhenIdle(BOOL bCustomsOnly);

    // Device size := image size; logical units per window pixel from them.
    void SetDeviceSizeFromImage();
    void ComputeScaleFactors();
    // HORZRES, VERTRES and LOGPIXELSX/Y of pDC; InitDeviceMetrics adds the
    // device size and the image size in inches.
    void ReadDeviceCaps(CDC* pDC);
    void InitDeviceMetrics(CDC* pDC);

    // The dialogs of the chart (ui/dialog_launch.cpp).  The colour and
    // font launches open the customization sheet at that page; the maximize
    // window shows a copy of the chart made from its stored state (0 when
    // maximizing is not allowed or its window cannot be made, else 1).
    int LaunchColorDialog();
    int LaunchFontDialog();
    // A button of the modeless customization sheet, after the sheet has
    // posted its closing: keeps the result, puts the host set in use for
    // "Original", tells the host (all but Cancel) and then opens the export
    // dialog or the maximize window the button asks for.
    void ActOnModelessSheet(int nResult);
    int LaunchMaximize();
    // Runs a dialog of the chart modally with m_bDialogRunning set, then
    // gives the focus back to the window that shows the chart; the dialog's
    // result, -1 when it could not be made.
    int DoModalDialog(CDialog* pDlg);
    // The export dialog: 1 when it ran, whatever was chosen, or a modeless
    // one was shown; 0 when it could not run.
    int LaunchExportDialog();
    // The print dialog, sizes in 0.01 mm or the full page: 1 when printed
    // or a modeless one was shown, else 0.
    int LaunchPrintDialog(int nWidth, int nHeight, BOOL bFullPage);
    // The pages of subsets after the current one the print dialog offers.
    int PrintPageCount() const;
    // The first 30 characters of the main title, else of the sub title.
    CString PrintDocumentName() const;
    // The print job (output/print_job.cpp) on the printer, settings and
    // choices of pDlg, sizes in 0.01 mm or the full page; the settings
    // block is released.  Messages go to a box and into pszMessage (255
    // characters).  TRUE when printed or cancelled, FALSE when the job
    // could not start or the spooler failed.
    BOOL RunPrintJob(CPrintGraphDlg* pDlg, int nWidth, int nHeight, BOOL bFullPage, char* pszMessage,
                     const char* pszDocName);

    // The serialized stream, a 23-byte header and the whole state, into the
    // named file (FALSE when it cannot be created) or the caller's file
    // (output/state_transfer.cpp); a failed write raises the file's exception.
    BOOL SerializeToFile(LPCSTR lpszFilename);
    BOOL SerializeToStream(CFile& file);

    // ---- The text export (output/text_export.cpp, export_string_heap.cpp,
    // text_export_writer.cpp; the dialog's launch in ui/dialog_launch.cpp)
    // Runs the "Export Text / Data" dialog on pOptions.  Modal: 1 for
    // Export, with the record completed, 2 for Cancel, 0 when the dialog
    // could not run; modeless: 0, and the dialog exports itself.
    int LaunchTextExportDialog(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename);
    // The row and column items of the dialog's choices, the rows-are-subsets
    // switch and the header counts; raises the memory exception.
    void CompleteTextExportOptions(TEXTEXPORTOPTIONS* pOptions);
    // A new, empty export heap; FALSE, with none, when it cannot be made.
    BOOL BeginExportHeap();
    // One cell into the export heap; raises the memory exception when the
    // heap cannot grow.
    void AppendExportString(LPCSTR text);
    // Cell i of the heap, empty outside it.
    LPCSTR GetExportString(int i) const;
    // With *pnStatus 1 writes the heap's cells to the file or, with bToFile
    // 0, the clipboard, and sets *pnStatus to 1 when they got there, else to
    // 0; in every case releases the heap, the selection buffers and the
    // item lists of pOptions.
    void WriteTextExport(BOOL bToFile, LPCSTR lpszFilename, int* pnStatus, TEXTEXPORTOPTIONS* pOptions);

    // What a chart kind's text export writes of its data: the heading of a
    // point (its label, or its date) and the value texts of one subset and
    // point, which a table joins into one cell with ", ".
    struct TextExportCells {
        std::function<std::string(int nPoint)> pointHeading;
        std::function<void(int nSubset, int nPoint, std::vector<std::string>& values)> values;
    };
    // The launch every chart kind's LaunchTextExport makes: the file name
    // checked, the record cleared, the captions of its data types (string
    // ids) and the mask of those offered, the dialog, and with modal dialogs
    // the export.
    int LaunchTextExportWith(BOOL bToFile, LPCSTR lpszFilename, std::initializer_list<UINT> captionIds,
                             int nTypeMask);
    // The build every chart kind's DoTextExport makes: unless cancelled the
    // heap and the cells, then the writer.  1 when the text reached its
    // destination.  The cells, R the row items and C the column items:
    //   Table: (|R| + nHeaderRows) rows of (nHeaderColumns + |C|) cells: a
    //     row's heading (" " in the header row) when there are header
    //     columns, then per column item its heading in the header row, else
    //     the item's values joined by ", " in one cell;
    //   List: per row item and column item, the subset and point headings
    //     with "Data and Labels", then nValuesPerItem value cells.
    // The writer lays out exactly that many cells; a kind whose values give
    // another number of list cells fails the export (debug message 50032).
    int BuildTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename, BOOL bCancelled,
                        int nValuesPerItem, const TextExportCells& cells);

    // ---- The image outputs (output/metafile_outputs.cpp, ole_object.cpp).
    // Sizes are in 0.01 mm; each returns 1 when the picture got there, else
    // 0, and deletes the export image it built.
    BOOL CopyMetaToClipboard(int nWidth, int nHeight);
    // A placeable metafile file; after a file error the user retries or
    // cancels, and a cancelled write leaves no file.
    BOOL CopyMetaToFile(int nWidth, int nHeight, LPCSTR lpszFilename);
    // The chart as an OLE 1.0 object: CF_METAFILEPICT, "Native" and
    // "OwnerLink", all or nothing.
    BOOL CopyOleToClipboard(int nWidth, int nHeight);
    // The bitmap outputs (output/raster_outputs.cpp, jpeg_outputs.cpp,
    // png_outputs.cpp): sizes in pixels, 1 when the picture got there.
    BOOL CopyBitmapToClipboard(int nWidth, int nHeight);
    BOOL CopyBitmapToFile(int nWidth, int nHeight, LPCSTR lpszFilename);
    BOOL CopyJpegToFile(int nWidth, int nHeight, LPCSTR lpszFilename);
    BOOL CopyJpegToStream(int nWidth, int nHeight, CFile* pFile);
    BOOL CopyPngToFile(int nWidth, int nHeight, LPCSTR lpszFilename);
    BOOL CopyPngToStream(int nWidth, int nHeight, CFile* pFile);
    BOOL CopyPngToClipboard(int nWidth, int nHeight);
    // A packed DIB of the bitmap (output/dib_file.cpp): wBits 0 takes the
    // bitmap's depth, a null palette the stock default one; null on failure.
    static HGLOBAL BitmapToDib(HBITMAP hBitmap, DWORD dwCompression, WORD wBits, HPALETTE hPalette);
    // The BMP file of a packed DIB: its file header, then the DIB.
    static BOOL WriteDibFile(HANDLE hFile, HGLOBAL hDib);

    // The memory DC and bitmap of the client size, compatible with the
    // screen, for a host that paints the chart through them; FALSE, with
    // neither, when they cannot be made or the chart has no window.
    BOOL AllocateMemoryBitmap();
    // The host window when one is set, else the chart's own.
    HWND WindowShowing() const;

    // With force-update on, the reinitialize and the image reset still
    // pending (debug messages 50026 and 50027), as a paint or VXgetmeta
    // runs them first.  FALSE when the chart left its window or was
    // destroyed meanwhile.
    BOOL RunForcedUpdate();

    // Host-defined popup menu items (frame/popup_menu.cpp): appends those of
    // location nLocation to m_hPopupMenu, and refreshes their check marks
    // and grey states before the menu is shown.
    void AppendUserMenuItems(int nLocation);
    void UpdateUserMenuItems();

    // ---- What every chart kind's popup menu shares (frame/common_submenus.cpp,
    // frame/menu_commands.cpp)
    // Hangs one of the common submenus (m_hMenuViewingStyle .. m_hMenuBorder)
    // in m_hPopupMenu under its title; nothing when it was not built.
    void AppendCommonSubMenu(HMENU hSubMenu);
    // The opening of the popup menu: the host items of location 0, the
    // Viewing Style, Border Style and Font Size submenus.
    void AppendOpeningMenuItems();
    // The close of the popup menu: the host items of locations 1 and 2
    // around the group separator, the dialog items and help, the host items
    // of location 3.
    void AppendClosingMenuItems();
    // Greys the entry of `sub` in the popup menu when `setting` is 2.
    void GraySubMenuBySetting(HMENU sub, int setting);
    // The end of a chart kind's menu command that changed a setting: the
    // chart is marked customized, rebuilt with the settings in use and
    // repainted, and the host gets nCode.  FALSE when the host destroyed the
    // chart meanwhile.
    BOOL FinishMenuCommand(UINT nCode);
    // VXWM_REPAINT of the whole chart to the host window when one is set,
    // else the chart's own window invalidated without erasing; FALSE when
    // the host destroyed the chart meanwhile.
    BOOL RequestFullRepaint();
    // VXWM_REPAINT of a logical rectangle to the host window when one is
    // set, else that rectangle of the chart's window invalidated without
    // erasing (and painted at once with bUpdateNow); FALSE when the host
    // destroyed the chart meanwhile.
    BOOL RequestRepaint(RECT rcLogical, bool bUpdateNow);

    // A floating table being moved or sized follows the client point, kept
    // inside the image, and the chart is rebuilt and repainted at once
    // (frame/table_drag.cpp); false when no table drag is under way.
    bool TrackTableDrag(POINT point);
    // The cursor over the image hot spot under a logical point, the record
    // added last first, passing over those of type nSkippedType: the
    // handles of a floating table size it at its edges and move it
    // elsewhere, any other record shows the hot-spot cursor; false when
    // none is there.
    bool SetImageHotSpotCursor(POINT at, int nSkippedType = CHotSpotArray::kSkipNone);
    // That cursor at a client point of the chart's window, then
    // VXWN_MOUSEMOVE; false, with nothing done, where no record holds it.
    bool ShowImageHotSpotCursor(POINT point, int nSkippedType = CHotSpotArray::kSkipNone);
    // Cursor settings read from a state may hold handles of another run:
    // any value that is neither a type code nor a cursor of this run goes
    // back to its default (the arrow, or the library cursor loaded).
    void DropStaleCursors();

    // Placement by page coordinates (VXWM_LAYOUT).
    afx_msg LRESULT OnLayout(WPARAM, LPARAM);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The chart window (frame/chart_window.cpp, chart_keyboard.cpp,
    // chart_mouse.cpp).
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);

    // Sets the mouse cursor from a cursor setting: a type code 0-11 or a
    // cursor handle of ours.
    void SetCursorByType(int nType);
    BOOL BeginTableDrag(int x, int y);
    // The client point in the image's logical units.
    POINT ClientToLogical(POINT client) const;
    // Invalidates the host window when set, else the chart's, and repaints.
    void RepaintNow();

    DECLARE_MESSAGE_MAP()

private:
    friend class ChartBusy;
    friend class HostRequest;
    void DeleteModelessDialogs();
    CWnd* DialogOwner();
    int RunModal(const std::function<INT_PTR()>& run);
    void OpenModelessSheet(int nStartPage);
    int RunModalSheet(int nStartPage);
    // FALSE when the host destroyed the chart meanwhile.
    BOOL ActOnSheetResult(int nResult, const ChartBusy& busy);
    BOOL RedrawWithSettingsInUse();
    // The windows brought up to date before the export dialog or the
    // maximize window covers them.
    void UpdateBeforeSheetDialog(int nResult);
    // After a cancelled sheet: a kept memory bitmap holds no cursor, and the
    // cursor modes that follow the mouse need the repaint to draw it again.
    void RedrawCursorAfterCancel();
    int OpenModelessExport();
    int OpenModelessPrint(CPrintGraphDlg* pDlg);
    BOOL ShowTextExportDialogAgain();
    int RunModalTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename);
    void OpenModelessTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename);
    void AppendExportCells(const TEXTEXPORTOPTIONS& options, const TextExportCells& cells);
    std::string ItemHeading(int nItem, BOOL bSubset, const TextExportCells& cells) const;
    bool LayOutExportText(const TEXTEXPORTOPTIONS& o, std::string& text, const std::function<bool()>& reached) const;
    int WriteExportFile(LPCSTR lpszFilename, const TEXTEXPORTOPTIONS& o);
    int CopyExportToClipboard(const TEXTEXPORTOPTIONS& o);
    int RunModalMaximize();
    int OpenModelessMaximize();
    void StoreMaximizeData();
    void FreeMaximizeData();
    void PaintImage(HDC hDC, const RECT& client);
    void PaintThroughMemory(HDC hDC, const RECT& client, bool refill);
    void PaintDirect(HDC hDC, const RECT& client);
    BOOL PrepareMemoryBitmap(HDC hPaintDC, const RECT& client);
    BOOL MakeMemoryBitmap(HDC hCompatibleDC, HDC hBitmapDC, const RECT& client);
    BOOL RenewMemoryDC(HDC hCompatibleDC);
    void DeleteMemoryBitmap();
    void DrawFocusFrame(HDC hDC, const RECT& client);
    void InvalidateFocusRing();
    int MapModeOfImage() const;
    // Stores the flags and sends the notification of a mouse message.
    BOOL NotifyMouse(UINT nFlags, UINT nCode);
    void CycleViewingStyle();
    void ToggleCustomSet();
    void KeyCommand(UINT nChar, UINT nScrollMessage);
    bool MoveDataCursorByKey(UINT nChar, bool shift);
    void AppendUserSubMenu(int item, const CString& text);
    void UpdateUserSubMenu(int item);
    // A host-defined item chosen: recorded and reported to the host.
    BOOL OnUserMenuCommand(UINT nID);
    // A common command of the popup menu (frame/menu_commands.cpp), then
    // the chart kind's OnMenuCommand.
    BOOL OnCommonMenuCommand(UINT nID);
    void WriteBackMenuSettings();
    // The common submenus of the popup menu (frame/common_submenus.cpp):
    // built by Reinitialize, their check marks and grey states refreshed
    // before the menu is shown.
    void CreateCommonSubMenus();
    void UpdateCommonMenuItems();
    void UpdateQuickStyleItems();
    void UpdateViewingStyleItems();
    void UpdateLegendItems();

    void RunDeferredReinitialize();

    int busyCount_ = 0;             // handlers of this chart now running
    bool deletePending_ = false;    // VXdestroy came while busy
    int hostRequests_ = 0;          // HostRequest scopes now open
    bool reinitDeferred_ = false;   // VXreinitialize came inside one
    bool customsDeferred_ = false;  // VXreinitializecustoms came inside one
};
