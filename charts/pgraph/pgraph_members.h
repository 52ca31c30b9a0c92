// Member table of PGraph, in the form of frame/rbase_ent_members.h (no
// include guard; the includer defines the row macros).

// ---- Stacked polar layout, measured at every image build
VX_FIELD(int, m_nStackScaleWidth, 0, 0)
VX_FIELD(double, m_dStackedRadiusMax, 0.0, 0)

// ---- Zoom box, relative to the polar square (persisted)
VX_FIELD(POINT, m_ptZoomOrigin, (POINT{1, 1}), 0)
VX_FIELD(float, m_fZoomOriginX, 1.0f, 0)
VX_FIELD(float, m_fZoomOriginY, 1.0f, 0)
VX_FIELD(float, m_fZoomFactor, 1.0f, 0)

#undef VX_FIELD
#undef VX_ARRAY
#undef VX_LIST
#undef VX_OBJECT
