// Member table of Graph, in the form of frame/rbase_ent_members.h (no
// include guard; the includer defines the row macros).

// ---- Stacked plotting: buffers of one stacking pass, null between builds
VX_FIELD(POINT*, m_pStackPoints, nullptr, 0)
VX_FIELD(int*, m_pStackCounts, nullptr, 0)
VX_FIELD(POINT*, m_pStackPolygon, nullptr, 0)

// ---- Image build
VX_FIELD(BOOL, m_bBuildingImage, 0, 0)  // re-entry guard of the image build

#undef VX_FIELD
#undef VX_ARRAY
#undef VX_LIST
#undef VX_OBJECT
