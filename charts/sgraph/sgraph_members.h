// Member table of SGraph, in the form of frame/rbase_ent_members.h (no
// include guard; the includer defines the row macros).

// ---- Contour plotting: the vertex being mapped, working storage of one build
VX_FIELD(double, m_dContourX, 0.0, 0)
VX_FIELD(double, m_dContourY, 0.0, 0)
VX_FIELD(POINT, m_ptContour, POINT(), 0)

#undef VX_FIELD
#undef VX_ARRAY
#undef VX_LIST
#undef VX_OBJECT
