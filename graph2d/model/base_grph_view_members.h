// Member table of BaseGrph, settings, view and appearance, in the form of frame/rbase_ent_members.h.
// No include guard and no #undef: graph2d/model/base_grph_members.h
// includes the three parts in order.  Per-axis arrays (std::array of 6)
// are indexed by axis number; per-shown-position ones are
// vx::ByShownPosition and take a vx::ShownPos, so the two never mix.
// Interval members are tick intervals times 100; logarithmic ranges are
// in decades.
//
// Other names that some drawing, layout and plotting code uses for these
// fields:
//   m_crXLabelColor, m_crTopXLabelColor           -> m_crXLabel, m_crTopXLabel
//   m_acrYLabelColor, m_acrRightYLabelColor       -> m_acrYLabel, m_acrRightYLabel
//   m_bXLabelsUpward                              -> m_bTurnedXLabelsUpward
//   m_bXAxisAtTop, m_bSwapXAxes                   -> m_bXAxisOnTop
//   m_bXLabelHotSpots                             -> m_bXGridNumberHotSpots
//   m_bXAxisHotSpot                               -> m_bAxisHotSpots
//   m_nXTickStyle, m_nTopXTickStyle               -> m_nXTickMarks, m_nTopXTickMarks
//   m_anYTickStyle, m_anRightYTickStyle           -> m_anYTickMarks, m_anRightYTickMarks
//   m_strHorzLineAnnotSample1                     -> m_strLeftMarginText
//   m_strVertLineAnnotSample1, m_strVertLineAnnotBand -> m_strTopMarginText
//   m_strHorzLineAnnotSample2                     -> m_strRightMarginText
//   m_strVertLineAnnotSample2                     -> m_strBottomMarginText
//   m_dPolarSpokeStart1..3                        -> m_dPolarLabelSpacing1..3
//   m_anNormalSubsetsInView                       -> m_anShownNormalCount
//   m_anComparisonSubsetsInView                   -> m_anShownComparisonCount
//   m_bPointHotSpots (of the 2D graph)            -> m_bImagePointHotSpots

// ---- Settings triples: host value, user value, value in use
VX_ARRAY(int, 6, m_anComparisonMethod, 0, 3011)
VX_ARRAY(int, 6, m_anCustomComparisonMethod, 0, 3012)
VX_ARRAY(int, 6, m_anCurComparisonMethod, 0, 0)
VX_OBJECT(NCUIntArray, m_aSubsetSelection, 3080)
VX_OBJECT(NCUIntArray, m_aCustomSubsetSelection, 3085)
VX_FIELD(BOOL, m_bPointSelection, 0, 3315)
VX_FIELD(BOOL, m_bCustomPointSelection, 0, 3320)
VX_FIELD(BOOL, m_bCurPointSelection, 0, 0)
VX_FIELD(int, m_nPointsPerPage, 0, 3325)
VX_FIELD(int, m_nCustomPointsPerPage, 0, 3330)
VX_FIELD(int, m_nCurPointsPerPage, 0, 0)
VX_OBJECT(NCUIntArray, m_aPointSelection, 3335)
VX_OBJECT(NCUIntArray, m_aCustomPointSelection, 3340)
VX_FIELD(int, m_nPointLabelOrientation, 0, 3345)
VX_FIELD(int, m_nCustomPointLabelOrientation, 0, 3350)
VX_FIELD(int, m_nCurPointLabelOrientation, 0, 0)
VX_ARRAY(int, 6, m_anPlottingMethod, 0, 3090)
VX_ARRAY(int, 6, m_anCustomPlottingMethod, 0, 3095)
VX_ARRAY(int, 6, m_anCurPlottingMethod, 0, 0)
VX_FIELD(BOOL, m_bShowDataLabels, 0, 3630)
VX_FIELD(BOOL, m_bCustomShowDataLabels, 0, 3635)
VX_FIELD(BOOL, m_bCurShowDataLabels, 0, 0)
VX_FIELD(BOOL, m_bComparisonAsNormal, 0, 3120)
VX_FIELD(BOOL, m_bCustomComparisonAsNormal, 0, 3125)
VX_FIELD(BOOL, m_bCurComparisonAsNormal, 0, 0)
VX_FIELD(int, m_nTableSubsets, 0, 3365)
VX_FIELD(int, m_nCustomTableSubsets, 0, 3370)
VX_FIELD(int, m_nCurTableSubsets, 0, 0)
VX_FIELD(int, m_nGraphTableMode, 0, 3355)
VX_FIELD(int, m_nCustomGraphTableMode, 0, 3360)
VX_FIELD(int, m_nGridLines, 0, 3100)
VX_FIELD(int, m_nCustomGridLines, 0, 3105)
VX_FIELD(int, m_nCurGridLines, 0, 0)
VX_FIELD(BOOL, m_bGridInFront, 0, 3110)
VX_FIELD(BOOL, m_bCustomGridInFront, 0, 3115)
VX_FIELD(BOOL, m_bCurGridInFront, 0, 0)

// ---- View state: axes in view, paging and scrolling (built by the
// reinitialize and the image builds of the chart types)
VX_FIELD(BOOL, m_bScaleToPointsInView, 0, 3175)
VX_FIELD(BOOL, m_bPartialHScroll, 0, 3331)
VX_FIELD(int, m_nPointsPerScrollStep, 1, 3426)
VX_FIELD(int, m_nScrollSteps, 0, 3425)
VX_FIELD(int, m_nScrollStep, 0, 0)  // restarted by 3253
VX_OBJECT(vx::ByShownPosition<NCUIntArray>, m_aShownGroupAxes, 0)
VX_OBJECT(NCUIntArray, m_aShownGroups, 0)
VX_FIELD(BOOL, m_bHasTopX, 0, 0)
VX_FIELD(BOOL, m_bHasBottomX, 1, 0)
VX_FIELD(BOOL, m_bShowTopXAxis, 0, 3672)
VX_OBJECT(vx::ByShownPosition<NCUIntArray>, m_aShownAxisSubsets, 0)
VX_OBJECT(NCUIntArray, m_aShownAxes, 0)
VX_FIELD(NCUIntArray*, m_paTableSubsets, nullptr, 0)
VX_OBJECT(NCUIntArray, m_aSubsetPageStarts, 0)
VX_OBJECT(NCUIntArray, m_aSubsetsInView, 0)
VX_OBJECT(NCUIntArray, m_aPointsInView, 0)
VX_FIELD(BOOL, m_bScrollBarAtEnd, 0, 3310)
VX_FIELD(int, m_nFirstPointInView, 1, 3253)
VX_FIELD(vx::ByShownPosition<BOOL>, m_abHasRightY, vx::ByShownPosition<BOOL>(0), 0)
VX_FIELD(vx::ByShownPosition<BOOL>, m_abHasLeftY, vx::ByShownPosition<BOOL>(0), 0)
VX_FIELD(BOOL, m_bAnyLeftY, 0, 0)
VX_FIELD(BOOL, m_bAnyRightY, 0, 0)
VX_FIELD(BOOL, m_bXByPointNumber, 1, 0)
VX_FIELD(NCUIntArray*, m_paActiveSubsets, nullptr, 0)
VX_FIELD(vx::ByShownPosition<int>, m_anShownNormalCount, vx::ByShownPosition<int>(0), 0)
VX_FIELD(vx::ByShownPosition<int>, m_anShownComparisonCount, vx::ByShownPosition<int>(0), 0)

// ---- Axis appearance, titles and labels
VX_ARRAY(BOOL, 6, m_abCustomYGridNumbers, 0, 3160)
VX_ARRAY(BOOL, 6, m_abCustomRightYGridNumbers, 0, 3161)
VX_FIELD(BOOL, m_bCustomXGridNumbers, 0, 3163)
VX_FIELD(BOOL, m_bCustomTopXGridNumbers, 0, 3695)
VX_FIELD(BOOL, m_bYLabelsBelowTitle, 0, 3121)
VX_FIELD(BOOL, m_bYGridNumberHotSpots, 0, 3122)
VX_FIELD(BOOL, m_bXGridNumberHotSpots, 0, 3692)
VX_FIELD(double, m_dYLabelWidthFactor, 0.75, 3119)
VX_FIELD(double, m_dYLabelHeightFactor, 0.25, 3171)
VX_FIELD(double, m_dXLabelWidthFactor, 0.0, 3172)
VX_FIELD(double, m_dXLabelHeightFactor, double(0.05f), 3173)
VX_FIELD(double, m_dPolarLabelSpacing1, 0.0, 3804)
VX_FIELD(double, m_dPolarLabelSpacing2, 0.0, 3805)
VX_FIELD(double, m_dPolarLabelSpacing3, 0.0, 3806)
VX_FIELD(COLORREF, m_crOutline, COLORREF(-1), 3116)
VX_FIELD(BOOL, m_bVerticalYLabels, 0, 3113)
VX_FIELD(int, m_nXTickMarks, 0, 3108)
VX_FIELD(int, m_nTopXTickMarks, 0, 3689)
VX_ARRAY(int, 6, m_anYTickMarks, 0, 3106)
VX_ARRAY(int, 6, m_anRightYTickMarks, 0, 3107)
VX_FIELD(BOOL, m_bAxisTitleHotSpots, 0, 3083)
VX_FIELD(BOOL, m_bAxisHotSpots, 0, 3084)
VX_OBJECT(NCString, m_strLeftMarginText, 3052)
VX_OBJECT(NCString, m_strTopMarginText, 3053)
VX_OBJECT(NCString, m_strRightMarginText, 3054)
VX_OBJECT(NCString, m_strBottomMarginText, 3056)
VX_FIELD(BOOL, m_bTurnedXLabelsUpward, 0, 3257)
VX_ARRAY(BOOL, 6, m_abExtendYTicks, 0, 3043)
VX_ARRAY(BOOL, 6, m_abExtendRightYTicks, 0, 3044)
VX_FIELD(BOOL, m_bExtendXTicks, 0, 3078)
VX_FIELD(BOOL, m_bExtendTopXTicks, 0, 3079)
VX_FIELD(int, m_nAxisSeparatorStyle, 0, 3046)
VX_ARRAY(int, 6, m_anYAxisStyle, 0, 3027)
VX_ARRAY(int, 6, m_anRightYAxisStyle, 0, 3028)
VX_FIELD(int, m_nXAxisStyle, 0, 3029)
VX_FIELD(int, m_nTopXAxisStyle, 0, 3676)
VX_FIELD(int, m_nGridLineStyle, 0, 3032)
VX_ARRAY(BOOL, 6, m_abInvertY, 0, 3033)
VX_ARRAY(BOOL, 6, m_abInvertRightY, 0, 3034)
VX_ARRAY(COLORREF, 6, m_acrYLabel, 1, 3036)
VX_ARRAY(COLORREF, 6, m_acrRightYLabel, 1, 3037)
VX_FIELD(COLORREF, m_crXLabel, 1, 3038)
VX_FIELD(COLORREF, m_crTopXLabel, 1, 3677)
VX_FIELD(BOOL, m_bInvertX, 0, 3674)
VX_FIELD(BOOL, m_bInvertTopX, 0, 3675)
VX_FIELD(int, m_nPointLabelOffset, 0, 3417)
VX_OBJECT(NCString, m_strTopXLabel, 3667)
VX_FIELD(BOOL, m_bXAxisOnTop, 0, 3673)
VX_FIELD(BOOL, m_bYAxisOnRight, 0, 3026)
VX_OBJECT(NCString, m_strXLabel, 3000)
VX_OBJECT(vx::AreaStrings, m_astrYLabel, 3005)
VX_OBJECT(vx::AreaStrings, m_astrRightYLabel, 3255)
VX_OBJECT(NCUIntArray, m_aXLabelSteps, 3403)
VX_FIELD(int, m_nTargetPointLabels, 10, 3404)
VX_FIELD(int, m_nLabelAllPointsBelow, 25, 3405)
// Decided at each image build; the host's switch is the chart base's
// m_bPointHotSpots, which this must not hide.
VX_FIELD(BOOL, m_bImagePointHotSpots, 0, 0)
VX_FIELD(BOOL, m_bBuildingImage, 0, 0)  // re-entry guard of the image build

// ---- Popup menu: the 2D graphs' own submenus, built by the chart kind's
// Reinitialize and destroyed with the popup menu that holds them
VX_FIELD(HMENU, m_hMenuPlotMethod, HMENU(), 0)
VX_FIELD(HMENU, m_hMenuGrid, HMENU(), 0)
VX_FIELD(HMENU, m_hMenuAxisStyle, HMENU(), 0)
VX_FIELD(HMENU, m_hMenuGraphTable, HMENU(), 0)
VX_FIELD(HMENU, m_hMenuWhatToTable, HMENU(), 0)
VX_FIELD(HMENU, m_hMenuLabelOrientation, HMENU(), 0)
