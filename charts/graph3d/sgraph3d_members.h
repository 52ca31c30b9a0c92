// Member table of SGraph3D, in the form of frame/rbase_ent_members.h (no
// include guard; the includer defines the row macros).  The mesh, projection,
// shading, contour and annotation fields join here as their parts arrive.

// ---- Data kept in doubles
VX_OBJECT(NCDoubleArray, m_adXData, 3013)
VX_OBJECT(NCDoubleArray, m_adYData, 0)
VX_OBJECT(NCDoubleArray, m_adZData, 4048)

// ---- Axis titles: empty until InitDefaults
VX_OBJECT(NCString, m_strXAxisTitle, 3000)
VX_OBJECT(NCString, m_strYAxisTitle, 3005)
VX_OBJECT(NCString, m_strZAxisTitle, 4000)

// ---- Rotation state
VX_FIELD(BOOL, m_bAnimating, 0, 0)
VX_FIELD(BOOL, m_bInteractive, 0, 0)
VX_FIELD(UINT, m_nWheelTimer, 0, 0)
VX_FIELD(int, m_nLastWheelTime, 0, 0)

#undef VX_FIELD
#undef VX_ARRAY
#undef VX_LIST
#undef VX_OBJECT
