// Member table of SGraph3D, in the form of frame/rbase_ent_members.h (no
// include guard; the includer defines the row macros).  Graph-family ids in
// the property column are the 3D chart's own copies of those settings: on a
// 3D chart they reach these fields, never the 2D graph's.  Settings of three
// rows are triples: the host's value, the user's, the one in use.

// ---- Polygon mode and mesh
VX_FIELD(int, m_nPolyMode, VXPD_AUTO, 4013)
VX_FIELD(int, m_nBuiltPolyMode, -1, 0)
VX_FIELD(BOOL, m_bSkirt, 0, 4012)
VX_FIELD(BOOL, m_bBarsFromZero, 0, 3261)
VX_FIELD(CPolygonArray*, m_pPolygons, nullptr, 0)  // the data polygons, owned
VX_FIELD(CPolygonArray*, m_pCube, nullptr, 0)      // the six cube faces, owned

// ---- Plotting styles (triples) and their offers
VX_FIELD(int, m_nPlotStyle, VXPS_WIREFRAME, 3090)
VX_FIELD(int, m_nCustomPlotStyle, VXPS_WIREFRAME, 3095)
VX_FIELD(int, m_nCurPlotStyle, VXPS_WIREFRAME, 0)
VX_FIELD(int, m_nComparisonStyle, 0, 3011)
VX_FIELD(int, m_nCustomComparisonStyle, 0, 3012)
VX_FIELD(int, m_nCurComparisonStyle, 0, 0)
VX_FIELD(int, m_nGridLines, 0, 3100)
VX_FIELD(int, m_nCustomGridLines, 0, 3105)
VX_FIELD(int, m_nCurGridLines, 0, 0)
VX_FIELD(BOOL, m_bDataLabels, 0, 3630)
VX_FIELD(BOOL, m_bCustomDataLabels, 0, 3635)
VX_FIELD(BOOL, m_bCurDataLabels, 0, 0)
VX_FIELD(int, m_nComparisonSubsets, 0, 3130)
VX_OBJECT(NCUIntArray, m_aComparisonSubsets, 0)
VX_FIELD(int, m_nDataLabelSource, 0, 3642)
VX_OBJECT(NCLabelArray, m_aDataLabels, 3643)
VX_FIELD(BOOL, m_bAllowStyleMenu, 1, 3260)
VX_FIELD(BOOL, m_bAllowWireFrame, 1, 4042)
VX_FIELD(BOOL, m_bAllowSurface, 1, 4043)
VX_FIELD(BOOL, m_bAllowShading, 1, 4044)
VX_FIELD(BOOL, m_bAllowContour, 1, 4045)
VX_FIELD(BOOL, m_bAllowPixels, 1, 4046)
VX_FIELD(BOOL, m_bAllowPoint, 1, 3280)
VX_FIELD(BOOL, m_bAllowLine, 1, 3279)
VX_FIELD(BOOL, m_bAllowPointsLine, 1, 3287)

// ---- Colours and fills; -1 takes the default colour, 1 is hollow.  The
// first three are cells 32000-32002 of the subset colours.
VX_FIELD(COLORREF, m_crWireFrame, COLORREF(-1), 0)
VX_FIELD(COLORREF, m_crSurface, COLORREF(-1), 0)
VX_FIELD(COLORREF, m_crSpareColor, COLORREF(-1), 0)
VX_FIELD(COLORREF, m_crSurfaceLines, COLORREF(-1), 3116)
VX_FIELD(BOOL, m_bSurfaceLines, 0, 4056)
VX_FIELD(BOOL, m_bContourNoOutline, 0, 4009)
VX_FIELD(int, m_nShadingStyle, VXSH_COLOR, 4031)
VX_FIELD(COLORREF, m_crFloor, 1, 4015)
VX_FIELD(COLORREF, m_crWalls, 1, 4016)

// ---- View, rotation, animation and projection
VX_FIELD(int, m_nRotation, 0, 4001)
VX_FIELD(int, m_nAppliedRotation, 0, 0)
VX_FIELD(double, m_dRotationDegrees, 0.0, 0)
VX_FIELD(double, m_dRotationRadians, 0.0, 0)
VX_FIELD(int, m_nElevation, 0, 4008)
VX_FIELD(BOOL, m_bRotationScroll, 1, 4006)
VX_FIELD(BOOL, m_bElevationScroll, 1, 4007)
VX_FIELD(BOOL, m_bAutoRotate, 0, 4003)
VX_FIELD(int, m_nAnimationPeriod, 200, 4011)
VX_FIELD(int, m_nRotationIncrement, 2, 4004)  // index into the increments table
VX_FIELD(int, m_nRotationDetail, VXRD_WIREFRAME, 4005)
VX_FIELD(BOOL, m_bAllowRotationMenu, 1, 4002)
VX_FIELD(int, m_nBoundingBox, VXBB_WHILEROTATING, 4010)
VX_FIELD(BOOL, m_bShowRotation, 1, 4054)
VX_FIELD(float, m_fCameraZ, -25.0f, 4022)  // as the host set it; the projection clamps its use
VX_FIELD(float, m_fElevationShift, 55.0f, 0)
VX_FIELD(float, m_fElevationOffset, 4000.0f, 0)
VX_FIELD(float, m_fElevationScale, -700.0f, 0)
VX_FIELD(float, m_fYShift, 0.0f, 0)
VX_FIELD(float, m_fScaleX, 0.0f, 0)  // the constructor and every image build set the four
VX_FIELD(float, m_fScaleY, 0.0f, 0)
VX_FIELD(float, m_fCenterX, 0.0f, 0)
VX_FIELD(float, m_fCenterY, 0.0f, 0)
VX_OBJECT(VERTEX3D, m_vEye, 0)
VX_OBJECT(VERTEX3D, m_vLight, 0)
VX_FIELD(float, m_fDiffuse, 1.0f, 0)
VX_FIELD(float, m_fAmbient, 1.0f, 0)

// ---- Data kept in doubles, and the missing value of each axis.  The
// missing values start as NaN, which no cell equals, so a genuine 0 is
// drawn until the host names a value that marks missing cells.
VX_FIELD(BOOL, m_bDoubleX, 0, 3016)
VX_FIELD(BOOL, m_bDoubleY, 0, 3017)
VX_FIELD(BOOL, m_bDoubleZ, 0, 4047)
VX_OBJECT(NCDoubleArray, m_adXData, 3013)
VX_OBJECT(NCDoubleArray, m_adYData, 3014)
VX_OBJECT(NCDoubleArray, m_adZData, 4048)
VX_FIELD(double, m_dNullX, vx::kNoMissingValue, 3656)
VX_FIELD(double, m_dNullY, vx::kNoMissingValue, 3268)
VX_FIELD(double, m_dNullZ, vx::kNoMissingValue, 4050)
VX_FIELD(BOOL, m_bAppendAtEnd, 1, 3415)

// ---- Axes: X, Y, Z
VX_OBJECT(NCString, m_strXAxisTitle, 3000)
VX_OBJECT(NCString, m_strYAxisTitle, 3005)
VX_OBJECT(NCString, m_strZAxisTitle, 4000)
VX_FIELD(BOOL, m_bInvertX, 0, 3674)
VX_FIELD(BOOL, m_bInvertY, 0, 3033)
VX_FIELD(BOOL, m_bInvertZ, 0, 4023)
VX_FIELD(int, m_nXAxisStyle, 0, 3029)
VX_FIELD(int, m_nYAxisStyle, 0, 3027)
VX_FIELD(int, m_nZAxisStyle, 0, 4018)
VX_FIELD(BOOL, m_bExtendXTicks, 0, 3078)
VX_FIELD(BOOL, m_bExtendYTicks, 0, 3043)
VX_FIELD(BOOL, m_bExtendZTicks, 0, 4021)
VX_FIELD(COLORREF, m_crXLabels, 1, 3038)  // 1: the chart's text colour
VX_FIELD(COLORREF, m_crYLabels, 1, 3036)
VX_FIELD(COLORREF, m_crZLabels, 1, 4017)
VX_FIELD(BOOL, m_bCustomXGridNumbers, 0, 3163)
VX_FIELD(BOOL, m_bCustomYGridNumbers, 0, 3160)
VX_FIELD(BOOL, m_bCustomZGridNumbers, 0, 4055)
VX_FIELD(BOOL, m_bXLabelHotSpots, 0, 3692)
VX_FIELD(BOOL, m_bYLabelHotSpots, 0, 3122)
VX_FIELD(BOOL, m_bZLabelHotSpots, 0, 4057)
VX_FIELD(int, m_nManualXExponent, 0, 3600)
VX_FIELD(int, m_nManualYExponent, 0, 3035)
VX_FIELD(int, m_nManualZExponent, 0, 4051)
VX_FIELD(int, m_nXExponent, 0, 3605)
VX_FIELD(int, m_nYExponent, 0, 3040)
VX_FIELD(int, m_nZExponent, 0, 4052)
VX_FIELD(int, m_nXManualRange, VXRM_AUTO, 3615)
VX_FIELD(int, m_nYManualRange, VXRM_AUTO, 3050)
VX_FIELD(int, m_nZManualRange, VXRM_AUTO, 3684)
VX_FIELD(double, m_dXManualMin, 0.0, 3620)
VX_FIELD(double, m_dXManualMax, 10.0, 3625)
VX_FIELD(double, m_dYManualMin, 0.0, 3055)
VX_FIELD(double, m_dYManualMax, 10.0, 3060)
VX_FIELD(double, m_dZManualMin, 0.0, 3682)
VX_FIELD(double, m_dZManualMax, 10.0, 3683)
VX_FIELD(BOOL, m_bXManualGrid, 0, 3644)
VX_FIELD(double, m_dXManualMinorStep, 1.0, 3645)
VX_FIELD(double, m_dXManualMajorStep, 1.0, 3646)
VX_FIELD(BOOL, m_bYManualGrid, 0, 3262)
VX_FIELD(double, m_dYManualMinorStep, 1.0, 3263)
VX_FIELD(double, m_dYManualMajorStep, 1.0, 3264)
VX_FIELD(BOOL, m_bZManualGrid, 0, 4019)
VX_FIELD(double, m_dZManualMinorStep, 1.0, 4020)
VX_FIELD(double, m_dZManualMajorStep, 1.0, 3685)
VX_FIELD(BOOL, m_bAutoExponent, 1, 3057)
VX_FIELD(int, m_nRangePadding, 5, 3063)  // percent added to the automatic ranges
VX_FIELD(int, m_nGridStyle, 0, 3032)

// ---- Ranges, scales and grid steps in effect: the computation's own
// fields, so that what the host set reads back as it set it.  Steps are
// stored x 100.
VX_FIELD(double, m_dXDataMin, 0.0, 0)
VX_FIELD(double, m_dXDataMax, 10.0, 0)
VX_FIELD(double, m_dYDataMin, 0.0, 0)
VX_FIELD(double, m_dYDataMax, 10.0, 0)
VX_FIELD(double, m_dZDataMin, 0.0, 0)
VX_FIELD(double, m_dZDataMax, 10.0, 0)
VX_FIELD(double, m_dXAutoMin, 0.0, 0)
VX_FIELD(double, m_dXAutoMax, 10.0, 0)
VX_FIELD(double, m_dYAutoMin, 0.0, 0)
VX_FIELD(double, m_dYAutoMax, 10.0, 0)
VX_FIELD(double, m_dZAutoMin, 0.0, 0)
VX_FIELD(double, m_dZAutoMax, 10.0, 0)
VX_FIELD(double, m_dXMin, 0.0, 0)
VX_FIELD(double, m_dXMax, 10.0, 0)
VX_FIELD(double, m_dYMin, 0.0, 0)
VX_FIELD(double, m_dYMax, 10.0, 0)
VX_FIELD(double, m_dZMin, 0.0, 0)
VX_FIELD(double, m_dZMax, 10.0, 0)
VX_FIELD(double, m_dXRange, 10.0, 0)
VX_FIELD(double, m_dYRange, 10.0, 0)
VX_FIELD(double, m_dZRange, 10.0, 0)
VX_FIELD(double, m_dXScale, 0.0, 0)
VX_FIELD(double, m_dYScale, 0.0, 0)
VX_FIELD(double, m_dZScale, 0.0, 0)
VX_FIELD(double, m_dXGridStep, 0.0, 0)
VX_FIELD(double, m_dYGridStep, 0.0, 0)
VX_FIELD(double, m_dZGridStep, 0.0, 0)
VX_FIELD(double, m_dXMinorStep, 0.0, 0)
VX_FIELD(double, m_dYMinorStep, 0.0, 0)
VX_FIELD(double, m_dZMinorStep, 0.0, 0)
VX_OBJECT(vx::LabelFormat, m_szXFormat, 0)
VX_OBJECT(vx::LabelFormat, m_szYFormat, 0)
VX_OBJECT(vx::LabelFormat, m_szZFormat, 0)

// ---- Contours on the top and bottom planes
VX_FIELD(int, m_n2DContour, VXCT_OFF, 4024)
VX_FIELD(BOOL, m_bAllow2DContour, 1, 4025)
VX_FIELD(BOOL, m_bContourLegend, 1, 4026)
VX_FIELD(BOOL, m_bContourFromMinimum, 0, 3092)
VX_FIELD(double, m_dContourInterval, 1.0, 0)  // in use, x 100
VX_FIELD(double, m_dManualContourInterval, 0.0, 4027)
VX_FIELD(double, m_dContourStart, 1.0, 4028)
VX_FIELD(double, m_dContourEnd, 100.0, 4029)
VX_FIELD(double, m_dContourRangeMode, 0.0, 0)  // an integer id (4030), api/property_table_3d.cpp

// ---- Scatter mode
VX_FIELD(int, m_nPointSize, 0, 3081)
VX_FIELD(int, m_nLineWidth, 1, 3269)
VX_FIELD(int, m_nMarkerSpacing, 8, 3289)
VX_FIELD(int, m_nPlotTolerance, 3, 3104)

// ---- Axis and graph annotations
VX_OBJECT(NCDoubleArray, m_adAnnotationZ, 4040)
VX_OBJECT(NCDoubleArray, m_adZAnnotationValues, 4036)
VX_OBJECT(NCUIntArray, m_aZAnnotationTypes, 4038)
VX_OBJECT(NCDWordArray, m_aZAnnotationColors, 4039)
VX_OBJECT(NCLabelArray, m_aZAnnotationTexts, 4037)
VX_FIELD(BOOL, m_bShowZAnnotations, 0, 4035)
VX_OBJECT(NCDoubleArray, m_adXAnnotationValues, 3218)
VX_OBJECT(NCUIntArray, m_aXAnnotationTypes, 3221)
VX_OBJECT(NCDWordArray, m_aXAnnotationColors, 3222)
VX_OBJECT(NCLabelArray, m_aXAnnotationTexts, 3219)
VX_FIELD(BOOL, m_bShowXAnnotations, 0, 3228)
VX_OBJECT(NCDoubleArray, m_adYAnnotationValues, 3213)
VX_OBJECT(NCUIntArray, m_aYAnnotationTypes, 3216)
VX_OBJECT(NCDWordArray, m_aYAnnotationColors, 3217)
VX_OBJECT(NCLabelArray, m_aYAnnotationTexts, 3214)
VX_FIELD(BOOL, m_bShowYAnnotations, 0, 3227)
VX_FIELD(int, m_nAnnotationTextSize, 100, 3244)
VX_FIELD(BOOL, m_bAnnotationsOverSurface, 0, 4041)

// ---- Image build
VX_FIELD(BOOL, m_bRenewCachesPerFrame, 0, 4032)

// ---- State: rotation input, menus, the point projection
VX_FIELD(BOOL, m_bAnimating, 0, 0)
VX_FIELD(BOOL, m_bInteractive, 0, 0)
VX_FIELD(UINT, m_nWheelTimer, 0, 0)
VX_FIELD(int, m_nLastWheelTime, 0, 0)
VX_FIELD(HMENU, m_hStyleMenu, HMENU(), 0)
VX_FIELD(HMENU, m_hShadingMenu, HMENU(), 0)
VX_FIELD(HMENU, m_hGridMenu, HMENU(), 0)
VX_FIELD(HMENU, m_hContourMenu, HMENU(), 0)
VX_FIELD(HMENU, m_hIncrementMenu, HMENU(), 0)
VX_FIELD(HMENU, m_hDetailMenu, HMENU(), 0)
VX_FIELD(HMENU, m_hBoundingBoxMenu, HMENU(), 0)
VX_FIELD(NCUIntArray*, m_pDrawPoints, nullptr, 0)  // a partial update's points; null = every point
VX_FIELD(float, m_fSpare1, -10000.0f, 0)
VX_FIELD(float, m_fSpare2, 15000.0f, 0)
VX_FIELD(BOOL, m_bDrawingComparison, 0, 0)
VX_FIELD(double, m_dPointX, 0.0, 0)
VX_FIELD(double, m_dPointZ, 0.0, 0)
VX_FIELD(double, m_dPointY, 0.0, 0)
VX_FIELD(int, m_nPointScreenX, 0, 0)
VX_FIELD(int, m_nPointScreenY, 0, 0)
VX_FIELD(int, m_nAxisLabelWidth, 0, 0)
VX_FIELD(float, m_fXGridOffset, 0.0f, 0)  // model units from the axis start to its first grid line
VX_FIELD(float, m_fYGridOffset, 0.0f, 0)
VX_FIELD(float, m_fZGridOffset, 0.0f, 0)

#undef VX_FIELD
#undef VX_ARRAY
#undef VX_LIST
#undef VX_OBJECT
