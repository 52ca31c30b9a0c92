/* The library's interface for hosts: the VX* exports with C linkage, the
   constant families and the records exchanged with the host.  C-compatible. */
#ifndef VXGRAPHS_H
#define VXGRAPHS_H

#include "vxplatform.h"

#define VXGRAPHS_API __attribute__((visibility("default")))

/* A place in a chart image the user can point at.  The host receives it as
   is, so the layout stays 28 bytes on every build. */
typedef struct tagVXHOTSPOT {
    RECT rcArea;  /* image logical units */
    INT nType;    /* VXHS_ kind */
    INT nIndex1;
    INT nIndex2;
} VXHOTSPOT, *LPVXHOTSPOT;

#ifdef __cplusplus
static_assert(sizeof(VXHOTSPOT) == 28, "VXHOTSPOT is exchanged with hosts as 28 bytes");
#endif

/* Hot-spot kinds. */
#define VXHS_SUBSET 1
#define VXHS_POINT 2
#define VXHS_GRAPH 3
#define VXHS_TABLECELL 4
#define VXHS_DATAPOINT 5
#define VXHS_ANNOTATION 6
#define VXHS_HORZLINEANNOTATION 9
#define VXHS_VERTLINEANNOTATION 10
#define VXHS_MAINTITLE 11
#define VXHS_SUBTITLE 12
#define VXHS_MULTITITLE 13
#define VXHS_MULTIBOTTOMTITLE 14
#define VXHS_YAXISTITLE 15
#define VXHS_XAXISTITLE 16
#define VXHS_YAXIS 17
#define VXHS_XAXIS 18
#define VXHS_TABLEANNOTATION 23 /* + table number 0..19 */

/* The hot-spot lists of a chart. */
#define VXHA_LEGEND 0
#define VXHA_LABEL 1
#define VXHA_IMAGE 2
#define VXHA_TITLE 3
#define VXHA_AXIS 4

/* Writes debug message `nMessageId` of the string table to the debugger
   while debug output is switched on. */
VX_EXTERN_C VXGRAPHS_API void VXDebugOutput(UINT nMessageId);

#endif
