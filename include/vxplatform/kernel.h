/* Platform calls: kernel.  C-compatible; included through vxplatform.h. */
#ifndef VXPLATFORM_KERNEL_H
#define VXPLATFORM_KERNEL_H

#endif
