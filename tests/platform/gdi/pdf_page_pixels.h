// Printed PDF pages turned into pixels by pdftoppm, read back as PPM.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "vxplatform.h"

namespace vxtest {

// A command's standard output.
inline std::string RunCommand(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, pipe.get())) > 0) out.append(chunk, n);
    return out;
}

// The page count pdfinfo reads, -1 when it reads none.
inline int PdfPageCount(const std::string& pdf) {
    const std::string report = RunCommand("pdfinfo '" + pdf + "'");
    const size_t at = report.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(report.c_str() + at + 6);
}

struct Ppm {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    COLORREF At(int x, int y) const {
        const unsigned char* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
        return RGB(p[0], p[1], p[2]);
    }
};

// Empty (0 x 0) when the file is no binary PPM.
inline Ppm ReadPpm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    Ppm image;
    in >> magic >> image.width >> image.height >> maxValue;
    in.get();
    image.rgb.resize(size_t(image.width) * size_t(image.height) * 3);
    in.read(reinterpret_cast<char*>(image.rgb.data()), std::streamsize(image.rgb.size()));
    if (magic != "P6" || !in) image.width = image.height = 0;
    return image;
}

// Page `page` of the PDF at `dpi`, through files named from `prefix`.
inline Ppm PdfPagePixels(const std::string& pdf, int page, int dpi, const std::string& prefix) {
    const std::string n = std::to_string(page);
    RunCommand("pdftoppm -r " + std::to_string(dpi) + " -f " + n + " -l " + n + " '" + pdf + "' '" + prefix + "'");
    return ReadPpm(prefix + "-" + n + ".ppm");
}

}  // namespace vxtest
