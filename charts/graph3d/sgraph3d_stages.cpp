// The stages of the 3D picture that are still to come: the floor, walls and
// axes with their labels, the axis and graph annotations, the 2D contour
// plane, the scatter subsets and the legends.  The image build and the
// renderer reach each of them here and only here; until a stage is built it
// draws nothing, so the picture shows the box and the data alone.
#include "charts/graph3d/sgraph3d.h"

void SGraph3D::DrawFloorAndXAxis() {}
void SGraph3D::DrawWallsAndYAxis() {}
void SGraph3D::DrawZAxis() {}
void SGraph3D::DrawXAxisAnnotations() {}
void SGraph3D::DrawYAxisAnnotations() {}
void SGraph3D::DrawZAxisAnnotations() {}
void SGraph3D::DrawGraphAnnotations() {}
void SGraph3D::DrawContours(BOOL) {}
void SGraph3D::DrawScatter(int) {}
void SGraph3D::ReserveLegendArea() {}
void SGraph3D::DrawChartLegend() {}
