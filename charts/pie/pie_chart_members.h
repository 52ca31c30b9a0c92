// Member table of PieChart, in the form of frame/rbase_ent_members.h (no
// include guard; the includer defines the row macros).

// ---- Geometry and look
VX_FIELD(void*, m_pSliceGeometry, nullptr, 0)  // one drawing call's slice records
VX_FIELD(int, m_nPieSize, 0, 3929)
VX_FIELD(int, m_nLabelMargin, 0, 3928)
VX_FIELD(BOOL, m_b3DNoShadow, 1, 3927)
VX_FIELD(int, m_nRotation, 95, 3924)
VX_FIELD(BOOL, m_bHatchSlices, 0, 3923)

// ---- Legend entries built by the slice computation
VX_FIELD(int, m_nLegendEntries, 0, 0)
VX_OBJECT(NCDWordArray, m_aLegendColors, 0)
VX_OBJECT(NCLabelArray, m_aLegendTexts, 0)
VX_OBJECT(NCUIntArray, m_aLegendHatches, 0)

// ---- Grouping into the "Other" slice and zero slices
VX_OBJECT(NCUIntArray, m_aGroupedSlices, 0)
VX_OBJECT(NCUIntArray, m_aZeroSlices, 0)
VX_FIELD(double, m_dTotal, 0.0, 0)
VX_FIELD(int, m_nGroupedSlices, 0, 0)
VX_FIELD(int, m_nZeroSlices, 0, 0)
VX_FIELD(BOOL, m_bGroupNonZero, 0, 0)
VX_FIELD(int, m_nLastNonZeroSlice, 0, 0)

// ---- Labels and legend
VX_FIELD(int, m_nLabelContent, 0, 3921)
VX_FIELD(BOOL, m_bShowLegend, 0, 3922)
VX_FIELD(HMENU, m_hDataLabelMenu, HMENU(), 0)
VX_FIELD(HMENU, m_hGroupMenu, HMENU(), 0)
VX_FIELD(int, m_nMaxLabelWidth, 0, 0)

// ---- Settings triples: host, user, in use
VX_FIELD(int, m_nGroupPercent, 0, 3900)
VX_FIELD(int, m_nCustomGroupPercent, 0, 3905)
VX_FIELD(int, m_nCurGroupPercent, 0, 0)
VX_FIELD(int, m_nDataLabelType, 0, 3910)
VX_FIELD(int, m_nCustomDataLabelType, 0, 3915)
VX_FIELD(int, m_nCurDataLabelType, 0, 0)

// ---- Slice modes
VX_FIELD(int, m_nCustomSliceMode, 0, 0)
VX_FIELD(int, m_nCurSliceMode, 0, 0)
VX_OBJECT(NCUIntArray, m_aChartSlices, 0)
VX_FIELD(NCUIntArray*, m_paSlices, nullptr, 0)  // the constructor points it at the slice list in use
VX_OBJECT(NCUIntArray, m_aExplodedSlices, 0)
VX_FIELD(int, m_nExplodeOnDblClk, 0, 3920)

#undef VX_FIELD
#undef VX_ARRAY
#undef VX_LIST
#undef VX_OBJECT
