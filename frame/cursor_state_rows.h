// The memory-bitmap switch and the cursors in the chart state, in the order
// every chart kind's section stores them.  A row list in the form of
// frame/state_row_macros.h (no include guard), included where a section's
// list holds them.

VX_ROW(0, m_bKeepMemoryBitmap)
VX_ROW(0, m_nCursorDefault)
VX_ROW(0, m_nCursorZoom)
VX_ROW(0, m_nCursorNoZoom)
VX_ROW(0, m_nCursorHotSpot)
