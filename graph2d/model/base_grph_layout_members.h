// Member table of BaseGrph, layout, annotations and plotting, in the form of frame/rbase_ent_members.h.
// No include guard and no #undef: graph2d/model/base_grph_members.h
// includes the three parts in order.  Per-axis arrays (std::array of 6)
// are indexed by axis number; per-shown-position ones are
// vx::ByShownPosition and take a vx::ShownPos, so the two never mix.
// Interval members are tick intervals times 100; logarithmic ranges are
// in decades.
//
// Other names that some drawing, layout, plotting and input code uses for
// these fields (the settings of 3047 to 3657 under the names of their
// readers):
//   m_anYAxisHeight                               -> m_anYAxisLength
//   m_nTableTopOffset                             -> m_nTablesAboveDataTable
//   m_bXAxisAnnotHotSpots, m_bYAxisAnnotHotSpots  -> m_nXAxisAnnotationHeight, m_nYAxisAnnotationHeight
//   m_nLeftRightZoneMode                          -> m_nXBoundZoneMode
//   m_bClampToFloatRange                          -> m_bFloatingBars
//   m_aszAxisTextLists                            -> m_aAuxAxisText
//   m_bStackOnZBase                               -> m_bNoStackedArea
//   m_dDefaultBarWidth                            -> m_dAutoBarHalfWidth
//   m_nSymbolSpacing                              -> m_nShadowDepth
//   m_bTableAxisFormat                            -> m_bTableAxisFormats
//   m_anBestFitDegree                             -> m_aBestFitDegree
//   m_anPointHatch                                -> m_aPointHatch
//   m_nZoomAxis                                   -> m_nZoomSetting
//   m_bAreaNoOutline                              -> m_nAreaPlotSetting
//   m_bHighLowRoleColors                          -> m_nHighLowSetting
//   m_bNullDataGaps, m_bLineSymbolOption          -> m_nAnnotationImageSetting
//   m_bFitRelativeX                               -> m_nPointPlotSetting
//   m_nMinPointPixels                             -> m_nPointPlotMode
//   m_nFixedBarPixels                             -> m_nBarPlotSetting
//   m_bAnchorSymbolTips                           -> m_nGraphAnnotSetting
//   m_bFixedBarWidth                              -> m_nBarHighLowSetting
//   m_bKeepSubsetOrder, m_bNoDrawOrderSort        -> m_nImageBuildSetting
//   m_bLimitPointSelection                        -> m_bFirstPointsOnly
//   m_nBubbleSize                                 -> m_nPointPlotScale
//   m_bRotatedLayout                              -> m_nLinePointSetting
//   m_bInCursorNotify, m_bInCursorNotification    -> m_bInCursorMove
//   m_bScrollRedirect                             -> m_bScrollRedirected
//   m_nSpareWord3                                 -> m_nStoredOne

// ---- Layout results
VX_FIELD(int, m_nAxisGapCount, 0, 0)
VX_ARRAY(int, 6, m_anAxisGapStart, 0, 0)
VX_ARRAY(int, 6, m_anAxisGapEnd, 0, 0)
VX_FIELD(int, m_nTablesAboveDataTable, 0, 0)
VX_FIELD(int, m_nYTitleFontHeight, 0, 0)
VX_FIELD(int, m_nYTitleFontWidth, 0, 0)
VX_FIELD(float, m_fAspectRatio, 0.0f, 3124)
VX_FIELD(double, m_dLayoutLabelSpacing1, 0.75, 3117)
VX_FIELD(double, m_dLayoutLabelSpacing2, 0.75, 3118)
VX_OBJECT(CRect, m_rcPolarPlot, 0)
VX_ARRAY(int, 3, m_anXLabelMargins, 0, 0)
VX_LIST(float, 4, m_afPixelClamp, vx::kPixelClamp, 0)
VX_FIELD(vx::ByShownPosition<int>, m_anYLabelWidth, vx::ByShownPosition<int>(0), 0)
VX_FIELD(vx::ByShownPosition<int>, m_anRightYLabelWidth, vx::ByShownPosition<int>(0), 0)
VX_FIELD(BOOL, m_bXTitleOwnLine, 0, 0)
VX_FIELD(int, m_nTableSubsetCount, 0, 0)
// The subsets of the data table's rows, in the order the last image drew them.
VX_OBJECT(NCUIntArray, m_aTableRows, 0)
VX_FIELD(int, m_nXAxisLength, 100, 0)
VX_FIELD(vx::ByShownPosition<int>, m_anYAxisLength, vx::ByShownPosition<int>(100), 0)
VX_OBJECT(vx::ShownRects, m_arcAxisArea, 0)
VX_OBJECT(vx::ShownRects, m_arcPlotArea, 0)
// Per band: the shown position, or with axis groups the shown group's
// index in m_aShownGroups, as m_aShownGroupAxes.
VX_FIELD(vx::ByShownPosition<int>, m_anBandLegendBottom, vx::ByShownPosition<int>(0), 0)
VX_ARRAY(int, 10, m_anLayoutMargins, 0, 0)

// ---- Annotations and bound zones
VX_FIELD(BOOL, m_bShowXAxisAnnotations, 0, 3224)
VX_FIELD(BOOL, m_bShowYAxisAnnotations, 0, 3226)
VX_FIELD(BOOL, m_bShowHorzLineAnnotations, 0, 3227)
VX_FIELD(BOOL, m_bShowVertLineAnnotations, 0, 3228)
VX_FIELD(int, m_nXAxisAnnotationHeight, 0, 3231)
VX_FIELD(int, m_nYAxisAnnotationHeight, 0, 3232)
VX_FIELD(BOOL, m_bHorzLineAnnotHotSpots, 0, 3233)
VX_FIELD(BOOL, m_bVertLineAnnotHotSpots, 0, 3234)
VX_OBJECT(NCDWordArray, m_aXAxisAnnotationColor, 3237)
VX_OBJECT(NCDWordArray, m_aYAxisAnnotationColor, 3238)
VX_OBJECT(NCDWordArray, m_aHorzLineAnnotationColor, 3217)
VX_OBJECT(NCDWordArray, m_aVertLineAnnotationColor, 3222)
VX_FIELD(int, m_nAxisAnnotationTextSize, 75, 3243)
VX_FIELD(int, m_nLineAnnotationTextSize, 75, 3244)
VX_OBJECT(NCUIntArray, m_aGraphAnnotationAxis, 3002)
VX_OBJECT(NCUIntArray, m_aHorzLineAnnotationAxis, 3003)
VX_OBJECT(NCUIntArray, m_aLegendItemAxis, 3008)
VX_ARRAY(BOOL, 2, m_abBoundZoneVisible, 0, 0)
VX_FIELD(int, m_nBoundZoneMode, 0, 3010)
VX_FIELD(int, m_nXBoundZoneMode, 0, 0)
VX_FIELD(double, m_dUpperBound, 0.0, 3015)
VX_FIELD(double, m_dLowerBound, 0.0, 3020)
// The limits in the units of the first axis's data ranges (range scan):
// the host's limits, rescaled like the data while the exponent rescales them.
VX_FIELD(double, m_dUpperBoundInUse, 0.0, 0)
VX_FIELD(double, m_dLowerBoundInUse, 0.0, 0)
VX_OBJECT(NCString, m_strUpperBoundCaption, 3025)
VX_OBJECT(NCString, m_strLowerBoundCaption, 3030)
VX_FIELD(double, m_dLeftBound, 0.0, 0)
VX_FIELD(double, m_dRightBound, 0.0, 0)
VX_OBJECT(NCString, m_strLeftBoundCaption, 0)
VX_OBJECT(NCString, m_strRightBoundCaption, 0)
VX_OBJECT(NCLabelArray, m_aXAxisAnnotationText, 3298)
VX_OBJECT(NCLabelArray, m_aYAxisAnnotationText, 3201)
VX_OBJECT(NCLabelArray, m_aHorzLineAnnotationText, 3214)
VX_OBJECT(NCLabelArray, m_aVertLineAnnotationText, 3219)
VX_OBJECT(NCUIntArray, m_aHorzLineAnnotationType, 3216)
VX_OBJECT(NCUIntArray, m_aVertLineAnnotationType, 3221)
VX_OBJECT(NCDoubleArray, m_adXAxisAnnotationValue, 3297)
VX_OBJECT(NCDoubleArray, m_adYAxisAnnotationValue, 3299)
VX_OBJECT(NCDoubleArray, m_adHorzLineAnnotationValue, 3213)
VX_OBJECT(NCDoubleArray, m_adVertLineAnnotationValue, 3218)

// ---- Data, plotting and the plotting methods offered
VX_FIELD(BOOL, m_bFloatingBars, 0, 3151)
VX_FIELD(float, m_fLineXMargin, 0.5f, 3427)
VX_FIELD(float, m_fAreaXMargin, 0.0f, 3428)
VX_FIELD(float, m_fBarXMargin, 0.5f, 3429)
VX_FIELD(BOOL, m_bPromptTopRight, 0, 3152)
VX_FIELD(int, m_nPlotTolerance, 3, 3104)
VX_FIELD(BOOL, m_bNoStackedArea, 0, 3424)
VX_FIELD(int, m_nContourLabelDensity, 0, 3686)
VX_FIELD(BOOL, m_bAllowContourLines, 0, 3680)
VX_FIELD(BOOL, m_bAllowContourColors, 0, 3681)
VX_FIELD(BOOL, m_bAllowRibbon, 0, 3091)
VX_FIELD(BOOL, m_bTableAxisFormats, 0, 3421)
VX_FIELD(BOOL, m_bNoAppendRedraw, 0, 3086)
VX_FIELD(int, m_nPointSize, 0, 3081)
VX_FIELD(int, m_nMax3DBarPoints, 0, 3076)
VX_FIELD(BOOL, m_bAllowStep, 0, 3067)
VX_FIELD(int, m_nPolarMode, 0, 3800)
VX_FIELD(BOOL, m_bSmithReducedCircles, 0, 3801)
VX_FIELD(int, m_nSmithDiameters, 0, 3802)
VX_FIELD(int, m_nWaitCursorThreshold, 10000, 3252)
VX_FIELD(BOOL, m_bAllowHorizontalBar, 0, 3416)
VX_FIELD(BOOL, m_bAllowHorzBarStacked, 0, 3419)
VX_FIELD(double, m_dBarWidth, 0.0, 3019)
VX_FIELD(double, m_dAutoBarHalfWidth, 0.0, 0)
VX_FIELD(BOOL, m_bXDouble, 0, 3016)
VX_FIELD(BOOL, m_bYDouble, 0, 3017)
VX_OBJECT(NCDoubleArray, m_adXData, 3013)
VX_OBJECT(NCDoubleArray, m_adYData, 3014)
VX_FIELD(double, m_dMaxXGap, double(1e37f), 3212)
VX_FIELD(double, m_dNullXValue, 0.0, 3656)
VX_FIELD(BOOL, m_bHistogram, 0, 0)
VX_FIELD(BOOL, m_bNoPercentStacking, 0, 0)
VX_FIELD(BOOL, m_bNoStacking, 1, 3305)
VX_FIELD(BOOL, m_bStacked, 0, 0)
VX_FIELD(int, m_nStackedPercent, 0, 0)
VX_FIELD(double*, m_pdPointBuffer, nullptr, 0)
VX_FIELD(BOOL, m_bAllowMethodMenu, 1, 3260)
VX_FIELD(BOOL, m_bAllowHistogram, 0, 3401)
VX_ARRAY(int, 6, m_anHighLowStyle, 0, 3021)
VX_FIELD(BOOL, m_bAllowBubble, 0, 3640)
VX_ARRAY(BOOL, 6, m_abBarsFromZero, 1, 3261)
VX_FIELD(int, m_nDataLabelSource, 1, 3642)
VX_OBJECT(NCLabelArray, m_aDataLabels, 3643)
VX_FIELD(double, m_dNullValue, 0.0, 3268)
VX_FIELD(int, m_nLineWidthClass, 1, 3269)
VX_FIELD(BOOL, m_bAllowBestFitCurve, 1, 3272)
VX_FIELD(int, m_nCurveFitDegree, 0, 3273)
VX_FIELD(BOOL, m_bAllowSpline, 1, 3274)
VX_FIELD(int, m_nCurveDetail, 2, 3275)
VX_FIELD(BOOL, m_bAllowLine, 1, 3279)
VX_FIELD(BOOL, m_bAllowBar, 1, 3022)
VX_FIELD(BOOL, m_bAllowPoints, 1, 3280)
VX_FIELD(BOOL, m_bAllowBestFitLine, 1, 3281)
VX_FIELD(BOOL, m_bAllowArea, 1, 3254)
VX_FIELD(BOOL, m_bAllowStick, 1, 3648)
VX_ARRAY(BOOL, 6, m_abRightYMirrorsLeft, 0, 3286)
VX_FIELD(BOOL, m_bAppendAtEnd, 1, 3415)
VX_FIELD(int, m_nShadowDepth, 8, 3289)
VX_FIELD(BOOL, m_bAllowBestFitLine2, 1, 3413)
VX_FIELD(BOOL, m_bAllowBestFitCurve2, 1, 3414)
VX_FIELD(BOOL, m_bAllowPointsSpline, 1, 3288)
VX_FIELD(BOOL, m_bAllowPointsLine, 1, 3287)
VX_FIELD(int, m_nHotSpotPointLimit, 32000, 3251)

// ---- Fields that exist to hold their property; their readers fill or use them
VX_OBJECT(NCUIntArray, m_aAuxAxisInts, 3004)
VX_OBJECT(vx::AreaLabelLists, m_aAuxAxisText, 3150)
VX_FIELD(float, m_fAuxScale, 1.0f, 3041)  // also carried by the saved state
VX_FIELD(float, m_fAuxValue, 0.0f, 3142)
VX_OBJECT(NCUIntArray, m_aBestFitDegree, 3068)
// Coefficient k of subset s's best-fit polynomial at s x 10 + k (subsets 0
// to 13); the host reads it cell by cell through VXP_adBESTFITCOEFFS, which
// the cell rows of api/property_table_2d.cpp give, so no member row here.
VX_ARRAY(double, 140, m_adBestFitCoeffs, 0.0, 0)
VX_OBJECT(NCUIntArray, m_aPointHatch, 3114)
VX_FIELD(VXGRAPHLOC, m_glGraphLocation, VXGRAPHLOC(), 3023)
VX_FIELD(RECT, m_rcAxisAreaOut, RECT(), 3051)

// ---- Host settings whose meaning belongs to the code that reads them
VX_FIELD(int, m_nZoomSetting, 0, 3047)
VX_FIELD(int, m_nAreaPlotSetting, 0, 3061)
VX_FIELD(int, m_nHighLowSetting, 0, 3062)
VX_FIELD(int, m_nAnnotationImageSetting, 0, 3066)
VX_FIELD(int, m_nPointPlotSetting, 0, 3087)
VX_FIELD(int, m_nStoredSetting, 0, 3088)
VX_FIELD(int, m_nPointPlotMode, 0, 3102)
VX_FIELD(int, m_nBarPlotSetting, 16, 3109)
VX_FIELD(int, m_nGraphAnnotSetting, 0, 3126)
VX_FIELD(int, m_nBarHighLowSetting, 0, 3141)
VX_FIELD(int, m_nImageBuildSetting, 0, 3147)
VX_FIELD(int, m_nStoredLimit, 10000, 3407)
VX_FIELD(BOOL, m_bFirstPointsOnly, 0, 3408)  // also 3653
VX_FIELD(int, m_nPointPlotScale, 1, 3641)
VX_FIELD(int, m_nLinePointSetting, 0, 3657)

// ---- Working values of the plotting code, the popup menus and the scroll handlers
VX_ARRAY(int, 3, m_anPlotWork, 0, 0)
VX_ARRAY(int, 6, m_anMenuWork, 0, 0)
VX_FIELD(int, m_nScrollWork, 0, 0)
VX_FIELD(BOOL, m_bInCursorMove, 0, 0)
VX_FIELD(BOOL, m_bScrollRedirected, 0, 0)
VX_FIELD(int, m_nPolarLabelMargin, 0, 0)

// ---- Values that only the saved chart state carries
VX_FIELD(int, m_nStoredThousand, 1000, 0)
VX_FIELD(int, m_nStoredOne, 1, 0)
VX_FIELD(float, m_fStoredOne, 1.0f, 0)
VX_FIELD(int, m_nStoredZero1, 0, 0)
VX_FIELD(int, m_nStoredZero2, 0, 0)
