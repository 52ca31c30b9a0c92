/* Platform calls: metafile.  C-compatible; included through vxplatform.h. */
#ifndef VXPLATFORM_METAFILE_H
#define VXPLATFORM_METAFILE_H

#endif
