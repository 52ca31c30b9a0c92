// Member table of BaseGrph, in the form of frame/rbase_ent_members.h (no
// include guard; the includer defines the row macros).  It holds what the
// 2D chart kinds set when they are made; the axis, range, zoom, date,
// layout and annotation fields join here, in declaration order, as their
// parts of the 2D graph arrive.

// ---- Life cycle and the addressed axis
VX_FIELD(BOOL, m_bInCursorMove, 0, 0)
VX_FIELD(int, m_nWorkingAxis, 0, 3006)
VX_FIELD(double*, m_pdPointBuffer, nullptr, 0)

// ---- X values
VX_FIELD(BOOL, m_bXByPointNumber, 1, 0)

// ---- Plotting methods the menus offer
VX_FIELD(BOOL, m_bAllowBar, 1, 3022)
VX_FIELD(BOOL, m_bAllowArea, 1, 3254)
VX_FIELD(BOOL, m_bAllowBestFitCurve, 1, 3272)
VX_FIELD(BOOL, m_bAllowSpline, 1, 3274)
VX_FIELD(BOOL, m_bAllowBestFitLine, 1, 3281)
VX_FIELD(BOOL, m_bAllowPointsSpline, 1, 3288)
VX_FIELD(BOOL, m_bAllowBestFitLine2, 1, 3413)
VX_FIELD(BOOL, m_bAllowBestFitCurve2, 1, 3414)
VX_FIELD(BOOL, m_bAllowStick, 1, 3648)

// ---- Grid
VX_FIELD(BOOL, m_bGridInFront, 0, 3110)
VX_FIELD(BOOL, m_bCustomGridInFront, 0, 3115)

// ---- Polar and Smith charts
VX_FIELD(int, m_nPolarMode, 0, 3800)
VX_FIELD(BOOL, m_bSmithReducedCircles, 0, 3801)
VX_FIELD(int, m_nSmithDiameters, 0, 3802)
VX_FIELD(int, m_nPolarLabelMargin, 0, 0)

// ---- Axis texts (set by InitDefaults)
VX_OBJECT(NCString, m_strXLabel, 3000)
VX_OBJECT(NCString, m_strTopXLabel, 0)
VX_OBJECT(vx::AreaStrings, m_astrYLabel, 3005)
VX_OBJECT(vx::AreaStrings, m_astrRightYLabel, 0)
VX_OBJECT(NCString, m_strUpperBoundCaption, 0)
VX_OBJECT(NCString, m_strLowerBoundCaption, 0)
VX_OBJECT(NCString, m_strLeftBoundCaption, 0)
VX_OBJECT(NCString, m_strRightBoundCaption, 0)

#undef VX_FIELD
#undef VX_ARRAY
#undef VX_LIST
#undef VX_OBJECT
