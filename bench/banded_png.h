// A picture as an 8-bit RGB PNG file, its rows filtered and deflated in
// bands on threads of their own: each band one raw deflate stream, the
// streams joined after one zlib header under one combined Adler-32, so that
// any reader sees one ordinary zlib stream.
#pragma once

#include <cstdint>
#include <cstdio>

// Top-down rows of width words 0x00RRGGBB, the top byte ignored.
struct PixelRows {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0;
};

// The threads worth using for a picture: one a band, up to the cores.
int PngThreadsFor(const PixelRows& picture);

// Writes the whole PNG file on an open file, this thread and up to
// threads - 1 helpers taking its bands, the same bytes whatever the number; false if the picture is empty or too large for a PNG,
// or if zlib or the file fails.
bool WriteBandedPng(FILE* file, const PixelRows& picture, int threads);
