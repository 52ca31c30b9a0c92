// The stages of the 3D picture that are still to come: the graph
// annotations and the legends.
// The image build and the renderer reach each of them here and only here;
// until a stage is built it draws nothing.
#include "charts/graph3d/sgraph3d.h"

void SGraph3D::DrawGraphAnnotations() {}
void SGraph3D::ReserveLegendArea() {}
void SGraph3D::DrawChartLegend() {}
