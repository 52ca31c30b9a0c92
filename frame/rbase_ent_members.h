// Member table of RBaseEnt: every field of the chart base, once, in
// declaration order.  This file is an X-macro list without an include
// guard: the includer defines the four row macros, includes it, and gets
// one expansion per row.  The declarations (rbase_ent_fields.h), the
// defaults test and later the property dispatch all expand the same rows,
// so a field is never written down twice.
//
//   VX_FIELD(type, name, default, property)       one value with its default
//   VX_ARRAY(type, count, name, fill, property)   std::array, every element `fill`
//   VX_LIST(type, count, name, values, property)  std::array set from a constant array
//   VX_OBJECT(type, name, property)               a member object, value-initialised
//                                                 (empty arrays, strings, zeroed records)
//
// `property` is the id through which the host reads or writes the field, 0
// when none does; a per-table or per-axis field names the id that addresses
// its working element.  Defaults are the constructor's; values that
// InitDefaults, VXcreate or a later computation gives start at zero or
// empty here.  Types with commas go through a `using` name.  The graph,
// pie and 3D classes keep their own tables in the same form.
//
// Other names that some drawing and layout code uses for these fields:
//   m_nLeftMarginPercent                       -> m_nLeftLegendOffset
//   m_nRightMarginPercent                      -> m_nRightLegendOffset
//   m_bTableOnPointColumns                     -> m_bPointAlignedTables
//   m_nFirstLabelledPoint                      -> m_nFirstLabelOffset
//   m_fLineXMarginWork, m_fXMargin             -> m_fPointMargin
//   m_dXScale                                  -> m_dXUnitsToLogical
//   m_nLabelledPointCount, m_nPointLabelCount  -> m_nLabelColumns
//   m_adwExtraLegendColors                     -> m_acrExtraLegendColors
//   m_anTablePlacement, m_anTableAlign         -> m_anTableAxisPlacement
//   m_nBorderHeight, m_nBorderWidth            -> m_nShadowDepthY, m_nShadowDepthX
//   m_anTableBorderStyle                       -> m_anTableBorder
//   m_abTableFlush                             -> m_anTableGridLines
//   m_strWidestPointLabel                      -> m_strPointLabelSample
//   m_strValueFormat, m_strPrecisionFormat     -> m_strNumberFormat
//   m_bPointLabelsTurned                       -> m_bPointLabelsVertical
//   m_nOrigSubsetsPerPage                      -> m_nSubsetsPerPageOrig
//   m_nCustomSubsetsPerPage                    -> m_nSubsetsPerPageCustom
//   m_bNonNTPlatform                           -> m_bWin9xPlatform
//   m_bPixelPenWidths                          -> m_bPixelLineWidths
//   m_bRawLabelValues                          -> m_bExponentScalesData
//   m_bShowContourLegend, m_bContourColorScale -> m_bContourColorLegend
//   m_fUnitsPerPixelY                          -> m_fLogicalPerPixelY
//   m_nShadeMinWidth                           -> m_nShadingMinWidth
//   m_nExportShadeMinWidth                     -> m_nShadingMinWidthLarge
//   m_nTextShadows                             -> m_nTextShadowMode
//   m_nTableTextHeight, m_nTableTextWidth      -> m_nDataTableTextHeight, m_nDataTableTextWidth
//   m_szUnitLetters                            -> m_szExponentLetters
//   m_aBackgroundAreas                         -> m_aBackAreas
//   m_nBackgroundAreas                         -> m_nBackAreas
//   m_ahHostAreaBitmap                         -> m_ahGraphBitmapHost
//   m_ahAreaBitmap                             -> m_ahGraphBitmap
//   m_acrAreaGradientStart                     -> m_acrGraphGradientStart
//   m_acrAreaGradientEnd                       -> m_acrGraphGradientEnd
//   m_anAreaGradientStyle                      -> m_anGraphGradientStyle
//   m_anAreaBitmapStyle                        -> m_anGraphBitmapStyle
//   m_hHostTableBitmap                         -> m_hTableBitmapHost
//   m_anAxisBarLook                            -> m_anBarSeriesState
//   m_anShadedSubsets                          -> m_anShadedBarSeries
//   m_nRestoreLegendStyle                      -> m_nLegendStyleBase
//   m_nLegendRowStyle                          -> m_nSavedLegendStyle
//   m_bYLabelOverlap                           -> m_bYLabelsOverlap
//   m_bColorFromPreviousPoint                  -> m_bLineColorFromStart
//   m_bXWholeSteps                             -> m_bXWholeIntervals
//   m_aSlicePoints                             -> m_arcPieSlicePoints
//   m_aAuxPoints                               -> m_arcAuxPiePoints
//   m_aHorzLineAnnotHotSpot                    -> m_anHorzLineAnnotHotSpot
//   m_aVertLineAnnotHotSpot                    -> m_anVertLineAnnotHotSpot
//   m_abYWholeSteps                            -> m_abYWholeIntervals
//   m_bNoClip, m_bNoClipRegions                -> m_bNoDataClip
//   m_crAnnotTextBack                          -> m_crAnnotationTextBack
//   m_nCursorPageAmount                        -> m_nCursorPageStep
//   m_nExtraSettingOrig                        -> m_nAuxSettingOrig
//   m_nExtraSettingCustom                      -> m_nAuxSettingCustom
//   m_nExtraSetting                            -> m_nAuxSetting
//   m_bCanPrintSubsetPages                     -> m_bPrintSubsetPages
//   m_bDragLine                                -> m_bLineDrag
//   m_nScrollSubsetMax                         -> m_nSubsetScrollMax
//   m_strCenterText                            -> m_strTableWidestValue
//   m_nSelectedSubsetCount                     -> m_nPinnedSubsetCount
//   m_bDefaultCursor                           -> m_bDefaultCursorShown
//   m_fUnitsPerPixelX                          -> m_fLogicalPerPixelX
//   m_bZWholeSteps                             -> m_bZWholeIntervals
//   m_nLegendLabelWidth                        -> m_nWidestLegendItem
//   m_nPointLabelTextHeight                    -> m_nPointLabelHeight
//   m_nPointLabelTextWidth                     -> m_nPointLabelWidth

// ---- Identity, counts and data layout
VX_FIELD(BOOL, m_bSubsetMajor, 1, 2636)
VX_FIELD(int, m_nFirstSubset, 1, 2628)
VX_FIELD(int, m_nSubsets, 1, 2115)
VX_FIELD(int, m_nPoints, 4, 2120)
VX_FIELD(HWND, m_hWndHost, HWND(), 2915)
VX_FIELD(WORD, m_wObjectType, 0, 2100)

// ---- Data, labels, per-subset and per-point attributes
VX_OBJECT(NCUIntArray, m_anAvoidSubsetLines, 2323)
VX_OBJECT(NCDWordArray, m_acrPointColors, 3258)
VX_OBJECT(NCUIntArray, m_anPointTypes, 3156)
VX_OBJECT(NCUIntArray, m_anPointTypeSubsets, 3157)
VX_OBJECT(NCUIntArray, m_anPointColorSubsets, 3155)
VX_OBJECT(NCUIntArray, m_anHatchStyles, 2940)
VX_OBJECT(NCFloatArray, m_afXData, 2135)
VX_OBJECT(NCFloatArray, m_afYData, 2140)
VX_OBJECT(NCFloatArray, m_afZData, 2900)
VX_OBJECT(NCLabelArray, m_aszPointLabels, 2130)
VX_OBJECT(NCLabelArray, m_aszSubsetLabels, 2125)
VX_OBJECT(NCDWordArray, m_acrSubsetColors, 2190)
VX_OBJECT(NCDWordArray, m_acrSubsetGrays, 2195)
VX_OBJECT(NCUIntArray, m_anAllSubsets, 0)
VX_OBJECT(NCUIntArray, m_anAllPoints, 0)
VX_OBJECT(NCUIntArray, m_anSubsetPointTypes, 3270)
VX_OBJECT(NCUIntArray, m_anSubsetLineTypes, 3271)
VX_FIELD(int, m_nColorCounter, 0, 0)

// ---- Titles, separators and text sizes
VX_FIELD(int, m_chSeparator, 124, 2950)
VX_FIELD(float, m_fAxisTitleScale, 1.0f, 2949)
VX_FIELD(float, m_fLabelTextScale, 1.0f, 2947)
VX_FIELD(float, m_fPromptTextScale, 1.0f, 2948)
VX_FIELD(float, m_fMultiSubTitleScale, 1.0f, 2945)
VX_FIELD(float, m_fMultiBottomTitleScale, 1.0f, 2946)
VX_FIELD(float, m_fDataTableTextScale, 1.0f, 2121)
VX_ARRAY(char, 16, m_szExponentLetters, 0, 2986)
VX_OBJECT(NCLabelArray, m_aszMultiSubTitles, 2630)
VX_OBJECT(NCLabelArray, m_aszMultiBottomTitles, 2631)
VX_FIELD(float, m_fTextScale, 1.0f, 2634)
VX_FIELD(float, m_fTitleScale, 1.0f, 2635)
VX_OBJECT(NCString, m_strPointLabelSample, 3409)
VX_OBJECT(NCString, m_strTableWidestValue, 3410)
VX_OBJECT(NCString, m_strNumberFormat, 0)
VX_FIELD(int, m_nPointLabelLines, 0, 3433)
VX_OBJECT(NCString, m_strMainTitle, 2105)
VX_OBJECT(NCString, m_strSubTitle, 2110)

// ---- Settings triples: host value, user value, value in use
VX_FIELD(BOOL, m_bMarkPointsOrig, 0, 3215)
VX_FIELD(BOOL, m_bMarkPointsCustom, 0, 3220)
VX_FIELD(BOOL, m_bMarkPoints, 0, 0)
VX_FIELD(int, m_nDataShadowsOrig, 1, 2240)
VX_FIELD(int, m_nDataShadowsCustom, 1, 2245)
VX_FIELD(int, m_nDataShadows, 0, 0)
VX_FIELD(int, m_nSubsetsPerPageOrig, 0, 3070)
VX_FIELD(int, m_nSubsetsPerPageCustom, 0, 3075)
VX_FIELD(int, m_nSubsetsPerPage, 0, 0)
VX_FIELD(int, m_nViewingStyleOrig, 0, 2230)
VX_FIELD(int, m_nViewingStyleCustom, 0, 2235)
VX_FIELD(int, m_nViewingStyle, 0, 0)
VX_FIELD(int, m_nFontSizeOrig, 1, 2435)
VX_FIELD(int, m_nFontSizeCustom, 1, 2440)
VX_FIELD(int, m_nFontSize, 0, 0)
VX_FIELD(int, m_nPrecisionOrig, 3, 2425)
VX_FIELD(int, m_nPrecisionCustom, 3, 2430)
VX_FIELD(int, m_nPrecision, 0, 0)
// Font records: face, bold, italic, underline; the one in use adds its weight.
VX_OBJECT(NCString, m_strMainTitleFontOrig, 2445)
VX_FIELD(BOOL, m_bMainTitleFontBoldOrig, 0, 2450)
VX_FIELD(BOOL, m_bMainTitleFontItalicOrig, 0, 2455)
VX_FIELD(BOOL, m_bMainTitleFontUnderlineOrig, 0, 2460)
VX_OBJECT(NCString, m_strMainTitleFontCustom, 2465)
VX_FIELD(BOOL, m_bMainTitleFontBoldCustom, 0, 2470)
VX_FIELD(BOOL, m_bMainTitleFontItalicCustom, 0, 2475)
VX_FIELD(BOOL, m_bMainTitleFontUnderlineCustom, 0, 2480)
VX_OBJECT(NCString, m_strMainTitleFont, 0)
VX_FIELD(BOOL, m_bMainTitleFontBold, 0, 0)
VX_FIELD(BOOL, m_bMainTitleFontItalic, 0, 0)
VX_FIELD(BOOL, m_bMainTitleFontUnderline, 0, 0)
VX_FIELD(int, m_nMainTitleFontWeight, 0, 0)
VX_OBJECT(NCString, m_strSubTitleFontOrig, 2485)
VX_FIELD(BOOL, m_bSubTitleFontBoldOrig, 0, 2490)
VX_FIELD(BOOL, m_bSubTitleFontItalicOrig, 0, 2495)
VX_FIELD(BOOL, m_bSubTitleFontUnderlineOrig, 0, 2500)
VX_OBJECT(NCString, m_strSubTitleFontCustom, 2505)
VX_FIELD(BOOL, m_bSubTitleFontBoldCustom, 0, 2510)
VX_FIELD(BOOL, m_bSubTitleFontItalicCustom, 0, 2515)
VX_FIELD(BOOL, m_bSubTitleFontUnderlineCustom, 0, 2520)
VX_OBJECT(NCString, m_strSubTitleFont, 0)
VX_FIELD(BOOL, m_bSubTitleFontBold, 0, 0)
VX_FIELD(BOOL, m_bSubTitleFontItalic, 0, 0)
VX_FIELD(BOOL, m_bSubTitleFontUnderline, 0, 0)
VX_FIELD(int, m_nSubTitleFontWeight, 0, 0)
VX_OBJECT(NCString, m_strLabelFontOrig, 2525)
VX_FIELD(BOOL, m_bLabelFontBoldOrig, 0, 2530)
VX_FIELD(BOOL, m_bLabelFontItalicOrig, 0, 2535)
VX_FIELD(BOOL, m_bLabelFontUnderlineOrig, 0, 2540)
VX_OBJECT(NCString, m_strLabelFontCustom, 2545)
VX_FIELD(BOOL, m_bLabelFontBoldCustom, 0, 2550)
VX_FIELD(BOOL, m_bLabelFontItalicCustom, 0, 2555)
VX_FIELD(BOOL, m_bLabelFontUnderlineCustom, 0, 2560)
VX_OBJECT(NCString, m_strLabelFont, 0)
VX_FIELD(BOOL, m_bLabelFontBold, 0, 0)
VX_FIELD(BOOL, m_bLabelFontItalic, 0, 0)
VX_FIELD(BOOL, m_bLabelFontUnderline, 0, 0)
VX_FIELD(int, m_nLabelFontWeight, 0, 0)
VX_OBJECT(NCString, m_strTableFontOrig, 2565)
VX_OBJECT(NCString, m_strTableFontCustom, 2570)
VX_OBJECT(NCString, m_strTableFont, 0)
// Colour sets: desk back, desk fore, shadow, graph fore, graph back, table
// fore, table back.
VX_LIST(COLORREF, 7, m_acrMonoOrig, vx::kDefaultColorSet, 2250)
VX_LIST(COLORREF, 7, m_acrMonoCustom, vx::kDefaultColorSet, 2285)
VX_ARRAY(COLORREF, 7, m_acrMonoWork, 0, 0)
VX_LIST(COLORREF, 7, m_acrColorOrig, vx::kDefaultColorSet, 2320)
VX_LIST(COLORREF, 7, m_acrColorCustom, vx::kDefaultColorSet, 2355)
VX_ARRAY(COLORREF, 7, m_acrColorWork, 0, 0)
VX_FIELD(COLORREF, m_crDeskBack, 0, 2390)
VX_FIELD(COLORREF, m_crDeskFore, 0, 2395)
VX_FIELD(COLORREF, m_crShadow, 0, 2400)
VX_FIELD(COLORREF, m_crGraphFore, 0, 2405)
VX_FIELD(COLORREF, m_crGraphBack, 0, 2410)
VX_FIELD(COLORREF, m_crTableFore, 0, 2415)
VX_FIELD(COLORREF, m_crTableBack, 0, 2420)
VX_FIELD(BOOL, m_bShowAnnotationsOrig, 0, 3290)
VX_FIELD(BOOL, m_bShowAnnotationsCustom, 0, 3202)
VX_FIELD(BOOL, m_bShowAnnotations, 0, 0)
VX_FIELD(int, m_nAuxSettingOrig, 0, 3203)
VX_FIELD(int, m_nAuxSettingCustom, 0, 3204)
VX_FIELD(int, m_nAuxSetting, 0, 0)
VX_FIELD(int, m_nMaxPrecision, 3, 2431)
VX_FIELD(BOOL, m_bNoCustomSet, 1, 2921)
VX_FIELD(BOOL, m_bHasCustomSet, 0, 0)
VX_FIELD(BOOL, m_bUseCustomSet, 0, 2225)

// ---- Regional settings and character set (copied in by VXcreate)
VX_FIELD(int, m_nCharSet, 0, 2927)
VX_ARRAY(char, 4, m_szThousand, 0, 0)
VX_ARRAY(char, 5, m_szListSep, 0, 0)
VX_ARRAY(char, 4, m_szTimeSep, 0, 0)
VX_ARRAY(char, 4, m_szDateSep, 0, 0)
VX_ARRAY(char, 4, m_szDecimal, 0, 0)
VX_ARRAY(char, 10, m_szAM, 0, 0)
VX_ARRAY(char, 10, m_szPM, 0, 0)
VX_ARRAY(char, 20, m_szShortDate, 0, 0)
VX_ARRAY(char, 40, m_szLongDate, 0, 0)
VX_FIELD(BOOL, m_bHourLeadingZero, 0, 0)
VX_FIELD(int, m_nTimeFormat, 0, 0)
VX_FIELD(int, m_nDateOrder, 0, 0)

// ---- Image, device and paint state
VX_FIELD(int, m_nFixedFontRefWidth, 0, 0)
VX_FIELD(BOOL, m_bInPaint, 0, 2916)
VX_FIELD(int, m_nClampMargin, 5000, 3064)
VX_FIELD(BOOL, m_bWin9xPlatform, 0, 0)
VX_FIELD(int, m_nTargetWidth, 0, 0)
VX_FIELD(int, m_nTargetHeight, 0, 0)
VX_FIELD(int, m_nTargetX, 0, 0)
VX_FIELD(int, m_nTargetY, 0, 0)
VX_FIELD(BOOL, m_bNoDataClip, 0, 2944)
VX_FIELD(BOOL, m_bMetaExport, 0, 0)
VX_FIELD(BOOL, m_bExporting, 0, 0)
VX_FIELD(BOOL, m_bDataValid, 0, 0)
VX_FIELD(BOOL, m_bCacheDirty, 0, 2905)
// A loaded state changed what the kept legend layer and its entries show:
// the next display build that would keep them lays the whole image out.
VX_FIELD(BOOL, m_bLegendLayoutStale, 0, 0)
VX_FIELD(int, m_nImageWidth, 5000, 0)
VX_FIELD(int, m_nImageHeight, 5000, 0)
VX_FIELD(BOOL, m_bFocusRect, 0, 2632)
VX_FIELD(BOOL, m_bForceUpdate, 1, 2615)
VX_FIELD(BOOL, m_bKeepMemoryBitmap, 1, 2574)
VX_FIELD(HDC, m_hMemDC, HDC(), 2580)
VX_FIELD(HBITMAP, m_hMemBitmap, HBITMAP(), 2575)
VX_FIELD(int, m_nHorzRes, 0, 0)
VX_FIELD(int, m_nVertRes, 0, 0)
VX_FIELD(int, m_nLogPixelsX, 0, 0)
VX_FIELD(int, m_nLogPixelsY, 0, 0)
VX_FIELD(float, m_fLogicalPerPixelX, 1.0f, 0)
VX_FIELD(float, m_fLogicalPerPixelY, 1.0f, 0)
VX_FIELD(float, m_fImageWidthInches, 1.0f, 0)
VX_FIELD(float, m_fImageHeightInches, 1.0f, 0)
VX_FIELD(int, m_nLogicalWidth, 5000, 0)
VX_FIELD(int, m_nLogicalHeight, 5000, 0)
VX_FIELD(float, m_fAspect, 1.0f, 0)
VX_FIELD(int, m_nDeviceWidth, 0, 0)
VX_FIELD(int, m_nDeviceHeight, 0, 0)
VX_FIELD(int, m_nPageWidth, 800, 2200)
VX_FIELD(int, m_nPageHeight, 620, 2205)
VX_FIELD(RECT, m_rcControl, vx::kDefaultControlRect, 2210)
VX_FIELD(BOOL, m_bUseMemoryBitmap, 0, 2155)
VX_FIELD(CDC*, m_pMeasureDC, nullptr, 0)
VX_FIELD(HMETAFILE, m_hDisplayMeta, HMETAFILE(), 0)
VX_FIELD(HMETAFILE, m_hExportMeta, HMETAFILE(), 0)
VX_FIELD(CMetaFileDC*, m_pMetaDC, nullptr, 0)
VX_FIELD(HMETAFILE, m_hFrameMeta, HMETAFILE(), 0)
VX_FIELD(CMetaFileDC*, m_pFrameDC, nullptr, 0)
VX_FIELD(HMETAFILE, m_hLegendMeta, HMETAFILE(), 0)
VX_FIELD(CMetaFileDC*, m_pLegendDC, nullptr, 0)
VX_FIELD(HMETAFILE, m_hOverlayMeta, HMETAFILE(), 0)
VX_FIELD(CMetaFileDC*, m_pOverlayDC, nullptr, 0)
VX_FIELD(HMETAFILE, m_hDataMeta, HMETAFILE(), 0)
VX_FIELD(CMetaFileDC*, m_pDataDC, nullptr, 0)
// Measurements of the image being built (text heights, line widths, plot area).
VX_FIELD(RECT, m_rcPlot, RECT(), 0)
VX_FIELD(RECT, m_rcPlotAreaOut, RECT(), 3049)  // m_rcPlot of the last image in client pixels
VX_FIELD(int, m_nTextHeight, 0, 0)
VX_FIELD(int, m_nTextWidth, 0, 0)
VX_FIELD(int, m_nLabelFontHeight, 0, 0)
VX_FIELD(int, m_nLabelFontWidth, 0, 0)
VX_FIELD(int, m_nPointLabelHeight, 0, 0)
VX_FIELD(int, m_nPointLabelWidth, 0, 0)
VX_FIELD(int, m_nLegendTextHeight, 0, 0)
VX_FIELD(int, m_nLegendTextWidth, 0, 0)
VX_FIELD(int, m_nDataTableTextHeight, 0, 0)
VX_FIELD(int, m_nDataTableTextWidth, 0, 0)
VX_FIELD(int, m_nAreaLeft, 0, 0)
VX_FIELD(int, m_nAreaRight, 0, 0)
VX_FIELD(int, m_nAreaTop, 0, 0)
VX_FIELD(int, m_nAreaBottom, 0, 0)
VX_FIELD(int, m_nMainTitleHeight, 0, 0)
VX_FIELD(int, m_nMainTitleWidth, 0, 0)
VX_FIELD(int, m_nSubTitleHeight, 0, 0)
VX_FIELD(int, m_nSubTitleWidth, 0, 0)
VX_FIELD(int, m_nShadowDepthX, 0, 0)
VX_FIELD(int, m_nShadowDepthY, 0, 0)
VX_FIELD(int, m_nThinLineWidth, 0, 0)
VX_FIELD(int, m_nThickLineWidth, 0, 0)
VX_FIELD(int, m_nGridEdgeX, 0, 0)
VX_FIELD(int, m_nGridEdgeY, 0, 0)
VX_FIELD(int, m_nGridNumberCount, 0, 0)
VX_FIELD(int, m_nAxisHotSpotValueCount, 0, 0)
VX_OBJECT(CRectArray, m_aYLabelRects, 0)
VX_FIELD(BOOL, m_bYLabelsOverlap, 0, 0)

// ---- Pending work and interaction switches
VX_FIELD(BOOL, m_bReinitPending, 0, 0)
VX_FIELD(BOOL, m_bResetPending, 0, 0)
VX_FIELD(BOOL, m_bKeyUClears, 0, 2910)
VX_FIELD(BOOL, m_bDialogRunning, 0, 2220)
VX_FIELD(BOOL, m_bCustomized, 0, 2215)
VX_FIELD(BOOL, m_bInScroll, 0, 0)
VX_FIELD(BOOL, m_bInReinitCustoms, 1, 0)
VX_FIELD(BOOL, m_bScrollSubsets, 0, 0)
VX_FIELD(BOOL, m_bScrollPoints, 0, 0)
VX_FIELD(int, m_nSubsetScrollPositions, 0, 0)
VX_FIELD(int, m_nPinnedSubsetCount, 0, 0)
VX_FIELD(int, m_nSubsetScrollMax, 0, 0)
VX_FIELD(BOOL, m_bPagingSubsets, 0, 0)
VX_FIELD(BOOL, m_bPrintSubsetPages, 0, 0)
VX_FIELD(BOOL, m_bAllowCustomize, 1, 2165)
VX_FIELD(BOOL, m_bAllowMaximize, 1, 2175)
VX_FIELD(BOOL, m_bAllowPopupMenu, 1, 2180)
VX_FIELD(BOOL, m_bAllowExport, 1, 2170)
VX_FIELD(int, m_nFocusKeyMode, 1, 2185)
VX_FIELD(BOOL, m_bHasFocus, 0, 0)
VX_FIELD(BOOL, m_bMonoWithSymbols, 0, 2145)

// ---- Text drawing, data table and export settings
VX_FIELD(int, m_nExportDpiX, 0, 2148)
VX_FIELD(int, m_nExportDpiY, 0, 2149)
VX_FIELD(int, m_nShadingMinWidthLarge, 0, 2151)
VX_FIELD(BOOL, m_bTableBold, 0, 2144)
VX_FIELD(BOOL, m_bTableItalic, 0, 2146)
VX_FIELD(BOOL, m_bTableUnderline, 0, 2147)
VX_FIELD(int, m_nLastMouseFlags, 0, 2128)
VX_FIELD(int, m_nWheelMode, 0, 2127)
VX_OBJECT(NCString, m_strWidestPointLabelLine, 0)
VX_FIELD(int, m_nPrintStyleControl, 1, 2705)
VX_FIELD(HWND, m_hWndMaximizeDlg, HWND(), 2704)
VX_FIELD(int, m_nCustomizeStartPage, 0, 0)
VX_FIELD(BOOL, m_bTextShadows, 0, 2123)
VX_FIELD(COLORREF, m_crText, 0, 0)
VX_FIELD(int, m_nTextShadowMode, 0, 2122)
VX_FIELD(int, m_nShadingMinWidth, 0, 3178)
VX_OBJECT(NCUIntArray, m_anBarSeriesState, 0)
VX_OBJECT(NCUIntArray, m_anShadedBarSeries, 0)
VX_FIELD(int, m_nPenCacheCount, 0, 0)
VX_FIELD(int, m_nBrushCacheCount, 0, 0)
VX_FIELD(int, m_nHatchCacheCount, 0, 0)
VX_FIELD(PENCACHEENTRY*, m_pPenCache, nullptr, 0)
VX_FIELD(BRUSHCACHEENTRY*, m_pBrushCache, nullptr, 0)
VX_FIELD(HATCHCACHEENTRY*, m_pHatchCache, nullptr, 0)
VX_FIELD(int, m_nDataTableGrid, 0, 3434)
VX_FIELD(int, m_nTableMoving, 0, 2141)
VX_FIELD(int, m_nTableSizingLeft, 0, 2142)
VX_FIELD(int, m_nTableSizingRight, 0, 2143)
VX_FIELD(POINT, m_ptTableGrab, POINT(), 0)
VX_OBJECT(NCString, m_strPrinterName, 2131)
VX_OBJECT(NCString, m_strPrinterDriver, 2132)
VX_OBJECT(NCString, m_strPrinterPort, 2133)
VX_OBJECT(CRectArray, m_arcPieSlicePoints, 2124)
VX_OBJECT(CRectArray, m_arcAuxPiePoints, 2126)
VX_FIELD(HMODULE, m_hMsimg32, HMODULE(), 0)
VX_FIELD(VXGRADIENTFILLPROC, m_pfnGradientFill, nullptr, 0)
VX_FIELD(VXALPHABLENDPROC, m_pfnAlphaBlend, nullptr, 0)
VX_FIELD(HBITMAP, m_hBackBitmapHost, HBITMAP(), 2117)
VX_ARRAY(HBITMAP, 6, m_ahGraphBitmapHost, HBITMAP(), 2118)
VX_FIELD(HBITMAP, m_hTableBitmapHost, HBITMAP(), 2119)
VX_FIELD(BYTE*, m_pWorkBuffer, nullptr, 0)
VX_FIELD(COLORREF, m_crAnnotationTextBack, 1, 3176)
VX_FIELD(int, m_nScrollCode, 0, 2106)
VX_FIELD(int, m_nScrollPos, 0, 2107)
VX_FIELD(int, m_nTableFontSize, 0, 2116)
VX_FIELD(int, m_nExportFormat, 0, 2108)
VX_FIELD(int, m_nExportDest, 0, 2109)
VX_OBJECT(NCString, m_strExportFile, 0)
VX_FIELD(int, m_nExportUnits, 0, 2112)
VX_OBJECT(NCString, m_strExportWidth, 0)
VX_OBJECT(NCString, m_strExportHeight, 0)
VX_FIELD(int, m_nLegendStyleBase, -1, 0)
VX_FIELD(int, m_nWidestLegendItem, 100, 0)
VX_FIELD(double, m_dGraphAnnotSize, 1.0, 3174)
VX_FIELD(int, m_nSavedLegendStyle, -1, 0)
VX_FIELD(int, m_nLegendInsideStyle, -1, 0)
VX_ARRAY(BACKAREA, 30, m_aBackAreas, BACKAREA(), 0)
VX_FIELD(int, m_nBackAreas, 0, 0)

// ---- Backgrounds and image-file options
VX_FIELD(COLORREF, m_crGradientStart, 0, 2687)
VX_FIELD(COLORREF, m_crGradientEnd, 0, 2688)
VX_FIELD(int, m_nGradientStyle, 0, 2689)
VX_OBJECT(NCString, m_strBackBitmap, 2690)
VX_FIELD(int, m_nBackBitmapStyle, 0, 2691)
VX_FIELD(HBITMAP, m_hBackBitmap, HBITMAP(), 0)
VX_ARRAY(COLORREF, 6, m_acrGraphGradientStart, 0, 2692)
VX_ARRAY(COLORREF, 6, m_acrGraphGradientEnd, 0, 2693)
VX_ARRAY(int, 6, m_anGraphGradientStyle, 0, 2694)
VX_OBJECT(vx::AreaStrings, m_astrAreaBitmap, 2695)
VX_ARRAY(int, 6, m_anGraphBitmapStyle, 0, 2696)
VX_ARRAY(HBITMAP, 6, m_ahGraphBitmap, HBITMAP(), 0)
VX_FIELD(COLORREF, m_crTableGradientStart, 0, 2697)
VX_FIELD(COLORREF, m_crTableGradientEnd, 0, 2698)
VX_FIELD(int, m_nTableGradientStyle, 0, 2699)
VX_OBJECT(NCString, m_strTableBitmap, 2700)
VX_FIELD(int, m_nTableBitmapStyle, 0, 2701)
VX_FIELD(HBITMAP, m_hTableBitmap, HBITMAP(), 0)
// The bitmap names a restored state brought and the host has not set
// since (bits of vx::BitmapNameBit): they name built-in bitmaps only.
VX_FIELD(UINT, m_nStoredBitmapNames, 0, 0)
// The version of the last state loaded (0 for one without identifier).
VX_FIELD(int, m_nStateVersion, 0, 0)
VX_FIELD(BOOL, m_bPngTransparent, 0, 2683)
VX_FIELD(COLORREF, m_crPngTransparent, 0xFFFFFF, 2684)
VX_FIELD(BOOL, m_bPngInterlaced, 1, 2685)
VX_FIELD(int, m_nJpegQuality, 100, 2686)
VX_FIELD(BOOL, m_bStopDrawing, 0, 2677)
VX_FIELD(int, m_nUserMenuItem, 0, 2675)
VX_FIELD(int, m_nUserMenuSubItem, 0, 2676)
VX_FIELD(int, m_nGridStyleOverride, 0, 3158)
VX_FIELD(COLORREF, m_crGrid, 1, 3159)

// ---- Host-defined popup-menu items
VX_OBJECT(NCUIntArray, m_anUserMenuState, 2667)
VX_OBJECT(NCUIntArray, m_anUserMenuCheck, 2668)
VX_OBJECT(NCUIntArray, m_anUserMenuLocation, 2669)
VX_OBJECT(NCLabelArray, m_aszUserMenuText, 2670)
VX_ARRAY(HMENU, 30, m_ahUserSubMenu, HMENU(), 0)
VX_ARRAY(int, 30, m_anUserSubMenuCount, 0, 0)

// ---- Popup-menu visibility (0 hidden, 1 shown, 2 greyed) and display switches
VX_FIELD(BOOL, m_bShowTableAnnotations, 1, 2665)
VX_FIELD(BOOL, m_bShowLegend, 1, 2666)
VX_FIELD(int, m_nQuickStyle, 0, 2672)
VX_FIELD(int, m_nMenuQuickStyles, 1, 2671)
VX_FIELD(int, m_nMenuBitmapGradient, 1, 2702)
VX_FIELD(BOOL, m_bBitmapGradients, 0, 2703)
VX_FIELD(int, m_nMenuViewingStyle, 1, 2640)
VX_FIELD(int, m_nMenuFontSize, 1, 2641)
VX_FIELD(int, m_nMenuPrecision, 1, 2642)
VX_FIELD(int, m_nMenuDataShadows, 1, 2643)
VX_FIELD(BOOL, m_bMenuSeparators, 1, 2654)
VX_FIELD(int, m_nMenuMaximize, 1, 2655)
VX_FIELD(int, m_nMenuCustomize, 1, 2656)
VX_FIELD(int, m_nMenuExport, 1, 2657)
VX_FIELD(int, m_nMenuHelp, 1, 2658)
VX_FIELD(int, m_nMenuGrid, 1, 3164)
VX_FIELD(int, m_nMenuPlotMethod, 1, 3165)
VX_FIELD(int, m_nMenuGridInFront, 1, 3166)
VX_FIELD(int, m_nMenuComparison, 0, 3167)
VX_FIELD(int, m_nMenuMarkPoints, 1, 3168)
VX_FIELD(int, m_nMenuAnnotations, 1, 3169)
VX_FIELD(int, m_nMenuUndoZoom, 1, 3170)
VX_FIELD(int, m_nMenuGraphTable, 1, 3430)
VX_FIELD(int, m_nMenuLabelOrientation, 1, 3431)
VX_FIELD(int, m_nMenuWhatToTable, 0, 3432)
VX_FIELD(int, m_nMenuDataLabels, 1, 3696)
VX_FIELD(int, m_nMenuBoundingBox, 1, 4058)
VX_FIELD(int, m_nMenuRotation, 1, 4059)
VX_FIELD(int, m_nMenuContour, 1, 4060)
VX_FIELD(int, m_nMenuPieLabels, 1, 3925)
VX_FIELD(int, m_nMenuPieGroups, 1, 3926)
VX_FIELD(int, m_nMenuBorder, 1, 2659)
VX_FIELD(int, m_nMenuLegendItems, 1, 2660)
VX_FIELD(int, m_nMenuLegend, 0, 2661)
VX_FIELD(int, m_nMenuTableAnnotations, 0, 2662)
VX_FIELD(int, m_nMenuAxisStyle, 0, 2663)
VX_FIELD(int, m_nMenuFixedFont, 0, 2664)
VX_FIELD(int, m_nMenuExtendTicks1, 1, 2673)
VX_FIELD(int, m_nMenuExtendTicks2, 0, 2674)

// ---- 2D layout values kept in the base object
VX_FIELD(int, m_nLeftLegendOffset, 0, 2982)
VX_FIELD(int, m_nRightLegendOffset, 0, 2983)
VX_FIELD(int, m_nTopLegendOffset, 0, 2984)
VX_FIELD(int, m_nBottomLegendOffset, 0, 2985)
VX_FIELD(BOOL, m_bPointAlignedTables, 0, 0)
VX_FIELD(double, m_dXDrawnMin, 0.0, 0)
VX_FIELD(int, m_nActiveGraphTableMode, 0, 0)
VX_FIELD(int, m_nFirstLabelOffset, 0, 0)
VX_FIELD(NCUIntArray*, m_pActivePoints, nullptr, 0)
VX_FIELD(float, m_fPointMargin, 0.5f, 0)
VX_FIELD(double, m_dXMajorInterval, 100.0, 0)
VX_FIELD(double, m_dXUnitsToLogical, 1.0, 0)
VX_FIELD(int, m_nLabelColumns, 0, 0)
VX_FIELD(RECT, m_rcGraphTable, RECT(), 0)

// ---- Dialogs and text export
VX_FIELD(HGLOBAL, m_hMaximizeData, HGLOBAL(), 0)
VX_FIELD(int, m_nMaximizeDataSize, 0, 0)
VX_OBJECT(vx::ExportCaptions, m_szExportCaptions, 0)
VX_OBJECT(TEXTEXPORTOPTIONS, m_TextExport, 0)
VX_FIELD(BOOL, m_bModalDialogs, 0, 2978)
VX_FIELD(BOOL, m_bDialogsTopmost, 0, 2979)
VX_FIELD(BOOL, m_bAutoCloseDialogs, 0, 2980)
VX_FIELD(int, m_nDialogResult, 0, 2981)
VX_FIELD(CPropSheet*, m_pCustomizeSheet, nullptr, 0)
VX_FIELD(CWnd*, m_pExportDlg, nullptr, 0)
VX_FIELD(CMaximizeDlg*, m_pMaximizeDlg, nullptr, 0)
VX_FIELD(CWnd*, m_pPrintDlg, nullptr, 0)
VX_FIELD(CWnd*, m_pTextExportDlg, nullptr, 0)
VX_OBJECT(CUSTOMLABELREQUEST, m_CustomLabel, 3162)
VX_FIELD(HGLOBAL, m_hExportText, HGLOBAL(), 0)
VX_FIELD(HGLOBAL, m_hExportIndex, HGLOBAL(), 0)
VX_FIELD(char*, m_pExportText, nullptr, 0)
VX_FIELD(DWORD*, m_pExportIndex, nullptr, 0)
VX_FIELD(int, m_nExportTextUsed, 0, 0)
VX_FIELD(int, m_nExportIndexUsed, 0, 0)
VX_FIELD(int, m_nExportTextSize, 0, 0)
VX_FIELD(int, m_nExportIndexSize, 0, 0)
VX_FIELD(int, m_nExportSegments, 0, 0)
VX_FIELD(int, m_nExportTextTotal, 0, 0)
VX_FIELD(int, m_nPrintDialogValue, 1, 2160)
VX_FIELD(int, m_nPrintOrientation, 1, 2150)
VX_FIELD(int, m_nPrintSavedStyle, -1, 0)

// ---- Legend
VX_FIELD(float, m_fLegendTextScale, 1.0f, 0)
VX_FIELD(int, m_nLegendColumnWidth, 0, 0)
VX_ARRAY(int, 180, m_anLegendRowItems, 0, 0)  // 30 rows for each of six blocks
VX_ARRAY(int, 6, m_anLegendRows, 0, 0)
VX_ARRAY(int, 30, m_anLegendColumnItems, 0, 0)
VX_FIELD(int, m_nLegendColumns, 0, 0)
VX_ARRAY(int, 6, m_anLegendHeight, 0, 0)
VX_FIELD(int, m_nLegendWidth, 0, 0)
VX_FIELD(int, m_nLegendLocation, 0, 3082)
VX_FIELD(int, m_nLegendStyle, 0, 2975)
VX_FIELD(int, m_nLegendEntries, 0, 0)
VX_FIELD(LEGENDENTRY*, m_pLegendEntries, nullptr, 0)

// ---- Table annotations: the shared switches, then twenty tables as parallel
// arrays indexed by the table number, one contiguous block
VX_FIELD(BOOL, m_bCompactSymbols, 0, 2974)
VX_FIELD(BOOL, m_bRealLineSamples, 0, 2973)
VX_FIELD(BOOL, m_bNoSymbolSnap, 0, 2972)
VX_FIELD(int, m_nCurrentTable, 0, 2977)
VX_ARRAY(int, 20, m_anTableShadowY, 0, 0)
VX_ARRAY(int, 20, m_anTableShadowX, 0, 0)
VX_ARRAY(int, 20, m_anTableRowHeight, 0, 0)
VX_ARRAY(int, 20, m_anTableCharWidth, 0, 0)
VX_OBJECT(vx::TableUIntArrays, m_aTableColumnWidths, 0)
VX_ARRAY(int, 20, m_anTableHeight, 0, 0)
VX_ARRAY(int, 20, m_anTableWidth, 0, 0)
VX_ARRAY(RECT, 20, m_rcTables, RECT(), 0)
VX_ARRAY(int, 20, m_anTableHeaderHeight, 0, 0)
VX_OBJECT(vx::TableUIntArrays, m_aTableJustify, 2969)
VX_OBJECT(vx::TableStrings, m_astrTableFont, 2970)
VX_OBJECT(vx::TableLabelArrays, m_aszTableCellFont, 2971)
VX_ARRAY(BOOL, 20, m_abTableShow, 0, 2968)
VX_ARRAY(int, 20, m_anTableRows, 0, 2951)
VX_ARRAY(int, 20, m_anTableColumns, 0, 2952)
VX_OBJECT(vx::TableUIntArrays, m_aTableCellSymbol, 2953)
VX_OBJECT(vx::TableLabelArrays, m_aszTableText, 2954)
VX_OBJECT(vx::TableDWordArrays, m_acrTableText, 2955)
VX_OBJECT(vx::TableUIntArrays, m_aTableCellHotSpot, 2956)
VX_ARRAY(int, 20, m_anTableHeaderRows, 0, 2957)
VX_ARRAY(BOOL, 20, m_abTableHeaderColumn, 0, 2958)
VX_OBJECT(vx::TableUIntArrays, m_aTableColumnChars, 2959)
VX_ARRAY(int, 20, m_anTableHeaderOrientation, 0, 2960)
VX_ARRAY(int, 20, m_anTableLocation, 0, 2961)
VX_ARRAY(int, 20, m_anTableBorder, 0, 2962)
VX_ARRAY(COLORREF, 20, m_acrTableBack, 1, 2963)
VX_ARRAY(COLORREF, 20, m_acrTableFore, 1, 2964)
VX_ARRAY(int, 20, m_anTableTextSize, 100, 2965)
VX_ARRAY(int, 20, m_anTableAxisPlacement, 0, 2966)
VX_ARRAY(int, 20, m_anTableGridLines, 0, 2967)
VX_ARRAY(int, 20, m_anTableX, 1, 2134)
VX_ARRAY(int, 20, m_anTableY, 1, 2136)
VX_ARRAY(int, 20, m_anTableFloatWidth, 0, 2137)
VX_ARRAY(BOOL, 20, m_abTableWordWrap, 0, 2138)
VX_ARRAY(BOOL, 20, m_abTableMovable, 0, 2139)
VX_ARRAY(int, 20, m_anTableInset, 0, 0)

// ---- Legend lists: they follow the table block, which the symbol switches
// shared with the legend directly precede
VX_OBJECT(NCUIntArray, m_anLegendSubsets, 2624)
VX_OBJECT(NCUIntArray, m_anExtraLegendTypes, 2625)
VX_OBJECT(NCLabelArray, m_aszExtraLegendText, 2626)
VX_OBJECT(NCDWordArray, m_acrExtraLegendColors, 2627)

// ---- Chart-wide switches, label placement and help
VX_OBJECT(NCUIntArray, m_anHorzLineAnnotHotSpot, 3138)
VX_OBJECT(NCUIntArray, m_anVertLineAnnotHotSpot, 3139)
VX_FIELD(int, m_nBorderStyle, 0, 2943)
VX_FIELD(int, m_nWidestValueLen, 0, 0)
VX_FIELD(int, m_nWidestValueIndex, 0, 0)
VX_FIELD(double, m_dWidestValue, 0.0, 0)
VX_FIELD(int, m_nWidestSubsetLabel, -1, 0)
VX_FIELD(int, m_nWidestPointLabel, -1, 0)
VX_FIELD(int, m_nWidestMultiLinePointLabel, -1, 0)
VX_FIELD(BOOL, m_bExponentScalesData, 0, 2942)
VX_FIELD(COLORREF, m_crHatchBack, COLORREF(-1), 2941)
VX_FIELD(BOOL, m_bAllowAxisSizing, 0, 3111)
VX_FIELD(BOOL, m_bFixedFontSize, 0, 2938)
VX_FIELD(BOOL, m_bFixedFontSizeWork, 0, 0)
VX_OBJECT(NCLabelArray, m_aszContourLegendText, 3691)
VX_FIELD(BOOL, m_bPageGeneral, 1, 2930)
VX_FIELD(BOOL, m_bPagePlot, 1, 2931)
VX_FIELD(BOOL, m_bPageSubsets, 1, 2932)
VX_FIELD(BOOL, m_bPagePoints, 1, 2933)
VX_FIELD(BOOL, m_bPageFont, 1, 2934)
VX_FIELD(BOOL, m_bPageColor, 1, 2935)
VX_FIELD(BOOL, m_bPagePieGeneral, 1, 0)
VX_FIELD(BOOL, m_bPageSlices, 1, 0)
VX_FIELD(BOOL, m_bPage3DGeneral, 1, 0)
VX_FIELD(BOOL, m_bPage3DMore, 1, 0)
VX_FIELD(BOOL, m_bPageStyle, 1, 2936)
VX_FIELD(BOOL, m_bPageAxis, 1, 2937)
VX_FIELD(BOOL, m_bTableMenus, 1, 3422)
VX_LIST(COLORREF, 16, m_acrSwatchColors, vx::kDefaultSwatchColors, 0)
VX_LIST(COLORREF, 16, m_acrSwatchColors2, vx::kDefaultSwatchColors, 0)
VX_OBJECT(CRectArray, m_aOccupiedRects, 0)
VX_OBJECT(NCUIntArray, m_anLabelAngles, 0)
VX_FIELD(int, m_nLabelGrowSteps, 35, 2322)
VX_FIELD(BOOL, m_bPartialImage, 0, 0)
VX_FIELD(NCUIntArray*, m_pSavedActivePoints, nullptr, 0)
VX_OBJECT(NCUIntArray, m_anGraphAnnotHotSpot, 3089)
VX_FIELD(BOOL, m_bTitleHotSpots, 0, 2924)
VX_FIELD(BOOL, m_bMultiSubTitleHotSpots, 0, 2925)
VX_FIELD(BOOL, m_bMultiBottomTitleHotSpots, 0, 2926)
VX_OBJECT(NCString, m_strHelpFile, 2923)
VX_FIELD(BOOL, m_bNoHelp, 0, 2922)
VX_FIELD(int, m_nCursorDefault, 1, 2917)
VX_FIELD(int, m_nCursorZoom, 0, 2918)
VX_FIELD(int, m_nCursorHotSpot, 0, 2919)
VX_FIELD(int, m_nCursorNoZoom, 0, 2920)
VX_FIELD(int, m_nCursorSeparator, 11, 2939)
VX_ARRAY(char, 256, m_szMessage, 0, 0)

// ---- Data cursor, hot spots and mouse state
VX_FIELD(POINT, m_ptMouse, POINT(), 2637)
VX_FIELD(BOOL, m_bAxesRotated, 0, 0)
VX_FIELD(BOOL, m_bPointLabelsVertical, 0, 0)
VX_FIELD(BOOL, m_bPointLabelsSlanted, 0, 0)
VX_FIELD(BOOL, m_bPointLabelsStaggered, 0, 0)
VX_FIELD(int, m_nCursorMode, 0, 2617)
VX_FIELD(int, m_nCursorSubset, 0, 2618)
VX_FIELD(int, m_nCursorPoint, 0, 2619)
VX_FIELD(int, m_nCursorSubsetIndex, 0, 0)
VX_FIELD(int, m_nCursorPointIndex, 0, 0)
VX_FIELD(int, m_nNotifiedCursorSubset, 0, 0)
VX_FIELD(int, m_nNotifiedCursorPoint, 0, 0)
VX_FIELD(BOOL, m_bCursorDrawn, 0, 0)
// The cursor shape on the screen, in client pixels: the vertical line's x
// and ends (the box's top and bottom), the horizontal line's y and ends
// (the box's left and right).
VX_FIELD(int, m_nCursorVX, 0, 0)
VX_FIELD(int, m_nCursorVTop, 0, 0)
VX_FIELD(int, m_nCursorVBottom, 0, 0)
VX_FIELD(int, m_nCursorHY, 0, 0)
VX_FIELD(int, m_nCursorHLeft, 0, 0)
VX_FIELD(int, m_nCursorHRight, 0, 0)
VX_FIELD(double, m_dCursorX, 1.0, 0)
VX_FIELD(double, m_dCursorY, 1.0, 0)
VX_FIELD(int, m_nPromptStyle, 2, 2620)
VX_FIELD(BOOL, m_bPromptOnHover, 0, 2621)
VX_FIELD(BOOL, m_bMouseMovesCursor, 0, 2622)
VX_FIELD(BOOL, m_bAnnotationsInUse, 0, 2623)
VX_FIELD(HCURSOR, m_hCursorNoZoom, HCURSOR(), 0)
VX_FIELD(HCURSOR, m_hCursorZoom, HCURSOR(), 0)
VX_FIELD(HCURSOR, m_hCursorHotSpot, HCURSOR(), 0)
VX_FIELD(HCURSOR, m_hCursorMove, HCURSOR(), 0)
VX_FIELD(HCURSOR, m_hCursorSize, HCURSOR(), 0)
VX_FIELD(BOOL, m_bSubsetHotSpots, 0, 2600)
VX_FIELD(BOOL, m_bPointHotSpots, 0, 2605)
VX_FIELD(BOOL, m_bDataHotSpots, 0, 3210)
VX_FIELD(BOOL, m_bGraphHotSpot, 0, 3205)
VX_FIELD(BOOL, m_bTableHotSpots, 0, 3400)
VX_OBJECT(CHotSpotArray, m_aLegendHotSpots, 0)
VX_OBJECT(CHotSpotArray, m_aLabelHotSpots, 0)
VX_OBJECT(CHotSpotArray, m_aHotSpots, 0)
VX_OBJECT(CHotSpotArray, m_aTitleHotSpots, 0)
VX_OBJECT(CHotSpotArray, m_aAxisHotSpots, 0)
VX_OBJECT(VXHOTSPOT, m_hsLastHit, 2610)
VX_FIELD(VXKEYDATA, m_nLastKey, VXKEYDATA(), 2612)  // key, repeat count and flags
VX_OBJECT(COwnerDrawMenu, m_menuCaption, 0)  // the double-click prompt's one-item popup
VX_FIELD(BOOL, m_bZoomDragging, 0, 0)
VX_FIELD(BOOL, m_bSeparatorDragging, 0, 0)
VX_FIELD(POINT, m_ptDragStart, POINT(), 0)
VX_FIELD(POINT, m_ptDragEnd, POINT(), 0)
VX_FIELD(SIZE, m_szMinZoomBox, SIZE(), 0)
VX_FIELD(BOOL, m_bLineDrag, 0, 0)
VX_FIELD(BOOL, m_bAnnotDragging, 0, 0)      // a pointer annotation's text follows the mouse
VX_FIELD(int, m_nAnnotDragIndex, 0, 0)
VX_FIELD(int, m_nAnnotDragAxis, 0, 0)
VX_FIELD(BOOL, m_bAnnotDragVertical, 0, 0)  // its text had a turned placement code
VX_FIELD(BOOL, m_bAnnotDragRightY, 0, 0)
VX_FIELD(BOOL, m_bMouseOverNothing, 0, 0)
VX_FIELD(BOOL, m_bDefaultCursorShown, 0, 0)
VX_FIELD(HMENU, m_hPopupMenu, HMENU(), 0)
VX_FIELD(HMENU, m_hMenuViewingStyle, HMENU(), 0)
VX_FIELD(HMENU, m_hMenuFontSize, HMENU(), 0)
VX_FIELD(HMENU, m_hMenuPrecision, HMENU(), 0)
VX_FIELD(HMENU, m_hMenuDataShadows, HMENU(), 0)
VX_FIELD(HMENU, m_hMenuLegend, HMENU(), 0)
VX_FIELD(HMENU, m_hMenuBorder, HMENU(), 0)

// ---- Graph annotations kept in the base object
VX_FIELD(BOOL, m_bAnnotationsInFront, 1, 3208)
VX_FIELD(BOOL, m_bShowGraphAnnotations, 0, 3223)
VX_FIELD(int, m_nGraphAnnotTextSize, 75, 3242)
VX_OBJECT(NCDWordArray, m_acrGraphAnnotColor, 3236)
VX_OBJECT(NCUIntArray, m_anGraphAnnotType, 3246)
VX_OBJECT(NCFloatArray, m_afGraphAnnotTextSize, 3188)
VX_OBJECT(NCLabelArray, m_aszGraphAnnotFont, 3187)
VX_OBJECT(NCUIntArray, m_anGraphAnnotBold, 3189)
VX_OBJECT(NCUIntArray, m_anGraphAnnotItalic, 3190)
VX_OBJECT(NCUIntArray, m_anGraphAnnotUnderline, 3191)
VX_OBJECT(NCLabelArray, m_aszGraphAnnotText, 3293)
VX_OBJECT(NCDoubleArray, m_adGraphAnnotX, 3291)
VX_OBJECT(NCDoubleArray, m_adGraphAnnotY, 3292)

// ---- Values that only a property sets, read by the subsystem named with them
VX_FIELD(BOOL, m_bLineColorFromStart, 0, 2152)      // line plotting with point colours
VX_ARRAY(int, 6, m_anYMaxMajorIntervals, 0, 3183)   // tick computation, 0: 14
VX_ARRAY(int, 6, m_anRightYMaxMajorIntervals, 0, 3184)
VX_FIELD(int, m_nXMaxMajorIntervals, 0, 3185)
VX_FIELD(int, m_nTopXMaxMajorIntervals, 0, 3186)
VX_ARRAY(BOOL, 6, m_abYWholeIntervals, 0, 3179)
VX_ARRAY(BOOL, 6, m_abRightYWholeIntervals, 0, 3180)
VX_FIELD(BOOL, m_bXWholeIntervals, 0, 3181)
VX_FIELD(BOOL, m_bTopXWholeIntervals, 0, 3182)
VX_FIELD(BOOL, m_bZWholeIntervals, 0, 4061)
VX_FIELD(BOOL, m_bLineShadows, 0, 3177)
VX_FIELD(BOOL, m_bAllowAnnotationDrag, 0, 2324)
VX_FIELD(int, m_nShadowOffsetX, 50, 2679)  // pie slice shadows, 5000ths of the width
VX_FIELD(int, m_nShadowOffsetY, 50, 2680)
VX_FIELD(int, m_nShadowSteps, 1, 2681)
VX_FIELD(int, m_nShadowPenWidth, 200, 2682)
VX_FIELD(int, m_nGraphAnnotPlacement, 0, 2678)
VX_FIELD(int, m_nKeptSetting2976, 0, 2976)  // kept and saved, read by nothing else
VX_FIELD(BOOL, m_bContourColorLegend, 0, 3690)  // legend layouts of the 2D graphs and the 3D chart
VX_FIELD(int, m_nKeptSetting2928, 1, 2928)
VX_FIELD(int, m_nKeptSetting2638, 0, 2638)
VX_FIELD(int, m_nCursorPageStep, 20, 3211)
VX_FIELD(int, m_nKeptSetting2616, 0, 2616)
VX_FIELD(BOOL, m_bPromptOnDblClk, 0, 3200)
VX_FIELD(BOOL, m_bGraphAnnotHotSpots, 0, 3229)
VX_FIELD(int, m_nAxisAnnotLookAhead, 20, 3296)
VX_FIELD(BOOL, m_bPixelLineWidths, 0, 3140)

#undef VX_FIELD
#undef VX_ARRAY
#undef VX_LIST
#undef VX_OBJECT
