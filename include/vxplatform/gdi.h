/* Platform calls: gdi.  C-compatible; included through vxplatform.h. */
#ifndef VXPLATFORM_GDI_H
#define VXPLATFORM_GDI_H

#endif
