/* Platform calls: user.  C-compatible; included through vxplatform.h. */
#ifndef VXPLATFORM_USER_H
#define VXPLATFORM_USER_H

#endif
