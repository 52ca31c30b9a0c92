/* Platform calls: text.  C-compatible; included through vxplatform.h. */
#ifndef VXPLATFORM_TEXT_H
#define VXPLATFORM_TEXT_H

#endif
