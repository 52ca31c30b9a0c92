/*
 * Finds the trimmed length from the end, comparing bytes as unsigned so that codes from 128 up do
 * not read as negative.
 */
#include "frame/nc_string.h"

NCString NCString::TrimTrailingBlanks() const {
    const LPCTSTR text = GetString();
    int length = GetLength();
    while (length > 0 && static_cast<unsigned char>(text[length - 1]) <= 32) --length;
    return NCString(Left(length));
}
