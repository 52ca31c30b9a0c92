// A picture as an 8-bit RGB PNG file through the library's own PNG encoder,
// its rows filtered and deflated in bands on the worker pool, without the
// time and text chunks, so that the same picture always gives the same bytes.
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

// Writes the whole PNG file on an open file, the bands over at most
// `threads` threads, the same bytes whatever the number; false if the
// picture is empty or too large for a PNG, or if the encoder or the file
// fails.
bool WriteBandedPng(FILE* file, const PixelRows& picture, int threads);
