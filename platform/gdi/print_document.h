// One document being printed: its pages written as PDF through cairo into
// a hidden file beside the target, which takes its final name only when
// the document ends, so a cancelled job leaves nothing behind.
#pragma once

#include <cairo.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/gdi/surface.h"

namespace vxp::print {

class PrintDocument {
public:
    // output: the caller's file, replaced at the end; else a new numbered
    // file named after the stem in the folder.  Null (errno set) when the
    // working file cannot be made.
    static std::unique_ptr<PrintDocument> Start(std::optional<std::string> output, const std::string& folder,
                                                const std::string& stem);
    ~PrintDocument();  // discards an unfinished document
    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;

    // The page's pixels on a new page of the given size in points; false on
    // a write error.
    bool AddPage(const gdi::Surface& page, double widthPoints, double heightPoints);
    int Pages() const { return pages_; }
    // Completes the PDF and gives it its name; the file's path, or none on a
    // write error (nothing is left).  A document without pages has no file.
    std::optional<std::string> Finish();

    bool pageOpen = false;

private:
    PrintDocument(std::optional<std::string> output, std::string folder, std::string stem, std::string workPath,
                  int fd);
    static cairo_status_t WriteChunk(void* closure, const unsigned char* data, unsigned int length);
    void Discard();
    std::optional<std::string> Publish();

    std::optional<std::string> output_;
    std::string folder_;
    std::string stem_;
    std::string workPath_;
    int fd_ = -1;
    cairo_surface_t* pdf_ = nullptr;
    bool writeFailed_ = false;
    int pages_ = 0;
};

}  // namespace vxp::print
