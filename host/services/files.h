#pragma once

#include <string>
#include <string_view>

#include "sdk/plugin/host_services.h"

namespace kalvo::host {

/// The whole content of a file, or of standard input. Throws std::system_error.
std::string readWholeFile(const std::string& path);
std::string readStandardInput();

/// Gives a file this content, whole or not at all: on failure, which throws std::system_error, an existing file is as
/// it was and no other is left behind. An existing file keeps its permissions; a device or pipe is just written to.
void replaceFile(const std::string& path, std::string_view content);
void writeStandardOutput(std::string_view content);

/// The plug-in's view of one file. A file that it creates on trial is removed again.
class FileSystemObject final : public plugin2::iface::IFileSystemObject {
public:
    void setPath(const std::string& path) override { path_ = path; }
    std::string getPath() const override { return path_; }
    bool create() override;
    void finishCreate(int mode) override;
    bool check(plugin2::iface::FileCheck mode) const override;
    bool readFile(std::string& content) override;

private:
    std::string path_;
};

}  // namespace kalvo::host
