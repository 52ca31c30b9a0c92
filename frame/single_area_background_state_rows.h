// The background and plot-area gradients and bitmaps, the image-export
// switches and the bitmap-gradient menu in the chart state, in the order
// the sections of the charts with one plot area (the 3D chart, the pie)
// store them.  The bitmap handles mean nothing to another run: they are
// read and dropped, and the bitmaps are loaded again from their names.  A
// row list in the form of frame/state_row_macros.h (no include guard),
// included where a section's list holds them.

VX_ROW(3029, m_crGradientStart)
VX_ROW(3029, m_crGradientEnd)
VX_ROW(3029, m_nGradientStyle)
VX_ROW(3029, m_nBackBitmapStyle)
VX_ROW_DROPPED(3029, m_hBackBitmap)
VX_ROW(3029, m_acrGraphGradientStart[0])
VX_ROW(3029, m_acrGraphGradientEnd[0])
VX_ROW(3029, m_anGraphGradientStyle[0])
VX_ROW(3029, m_anGraphBitmapStyle[0])
VX_ROW_DROPPED(3029, m_ahGraphBitmap[0])
VX_ROW(3029, m_bPngTransparent)
VX_ROW(3029, m_crPngTransparent)
VX_ROW(3029, m_bPngInterlaced)
VX_ROW(3029, m_nJpegQuality)
VX_ROW_ITEM(3029, m_strBackBitmap)
VX_ROW_ITEM(3029, m_astrAreaBitmap[0])
VX_ROW(3030, m_nMenuBitmapGradient)
VX_ROW(3030, m_bBitmapGradients)
