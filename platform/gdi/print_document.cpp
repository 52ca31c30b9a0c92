#include "platform/gdi/print_document.h"

#include <cairo-pdf.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/gdi/print_file_name.h"

namespace vxp::print {
namespace {

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A hidden working file in the folder, created exclusively.
int CreateWorkFile(const std::string& folder, std::string& path) {
    std::string name = folder + (folder.back() == '/' ? "" : "/") + ".vxprint-XXXXXX";
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd >= 0) path = buffer.data();
    return fd;
}

}  // namespace

std::unique_ptr<PrintDocument> PrintDocument::Start(std::optional<std::string> output, const std::string& folder,
                                                    const std::string& stem) {
    std::string workFolder = output ? FolderOf(*output) : folder;
    std::string workPath;
    int fd = CreateWorkFile(workFolder, workPath);
    if (fd < 0) return nullptr;
    return std::unique_ptr<PrintDocument>(new PrintDocument(std::move(output), folder, stem, workPath, fd));
}

PrintDocument::PrintDocument(std::optional<std::string> output, std::string folder, std::string stem,
                             std::string workPath, int fd)
    : output_(std::move(output)),
      folder_(std::move(folder)),
      stem_(std::move(stem)),
      workPath_(std::move(workPath)),
      fd_(fd) {}

PrintDocument::~PrintDocument() { Discard(); }

cairo_status_t PrintDocument::WriteChunk(void* closure, const unsigned char* data, unsigned int length) {
    auto* document = static_cast<PrintDocument*>(closure);
    while (length > 0 && !document->writeFailed_) {
        ssize_t written = ::write(document->fd_, data, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            document->writeFailed_ = true;
            break;
        }
        data += written;
        length -= unsigned(written);
    }
    return document->writeFailed_ ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
}

bool PrintDocument::AddPage(const gdi::Surface& page, double widthPoints, double heightPoints) {
    if (writeFailed_ || page.BottomUp()) return false;
    if (!pdf_)
        pdf_ = cairo_pdf_surface_create_for_stream(&PrintDocument::WriteChunk, this, widthPoints, heightPoints);
    else
        cairo_pdf_surface_set_size(pdf_, widthPoints, heightPoints);
    // The page words are 0x00RRGGBB, cairo's RGB24 on this byte order.
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(page.Bits())), CAIRO_FORMAT_RGB24, page.Width(),
        page.Height(), page.Width() * 4);
    cairo_t* cr = cairo_create(pdf_);
    cairo_scale(cr, widthPoints / page.Width(), heightPoints / page.Height());
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(image);
    if (cairo_surface_status(pdf_) != CAIRO_STATUS_SUCCESS || writeFailed_) return false;
    ++pages_;
    return true;
}

std::optional<std::string> PrintDocument::Finish() {
    if (pdf_) {
        cairo_surface_finish(pdf_);
        bool ok = cairo_surface_status(pdf_) == CAIRO_STATUS_SUCCESS && !writeFailed_;
        cairo_surface_destroy(pdf_);
        pdf_ = nullptr;
        if (!ok) writeFailed_ = true;
    }
    bool written = !writeFailed_ && pages_ > 0 && ::fsync(fd_) == 0;
    ::close(fd_);
    fd_ = -1;
    std::optional<std::string> path = written ? Publish() : std::nullopt;
    if (!path) ::unlink(workPath_.c_str());
    workPath_.clear();
    return path;
}

// The working file takes the caller's name, or the first free numbered one
// (reserved empty, then replaced).
std::optional<std::string> PrintDocument::Publish() {
    std::optional<std::string> target = output_ ? output_ : CreateNumberedFile(folder_, stem_);
    if (!target) return std::nullopt;
    if (::rename(workPath_.c_str(), target->c_str()) != 0) {
        if (!output_) ::unlink(target->c_str());
        return std::nullopt;
    }
    return target;
}

void PrintDocument::Discard() {
    if (pdf_) {
        writeFailed_ = true;  // nothing more is written: the file goes away
        cairo_surface_finish(pdf_);
        cairo_surface_destroy(pdf_);
        pdf_ = nullptr;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!workPath_.empty()) ::unlink(workPath_.c_str());
    workPath_.clear();
}

}  // namespace vxp::print
