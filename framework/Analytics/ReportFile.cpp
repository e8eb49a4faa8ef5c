#include "framework/Analytics/ReportFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "engine/Core/Device.h"
#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline AnalyticsSystem {
namespace {

void AppendBytes(const std::filesystem::path& path, const std::string& bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) throw std::system_error(errno, std::generic_category(), path.string());
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(file, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step < 0) {
            const int error = errno;
            ::close(file);
            throw std::system_error(error, std::generic_category(), path.string());
        }
        written += static_cast<std::size_t>(step);
    }
    ::close(file);
}

} // namespace

ReportFile::ReportFile(std::string fileName, std::int64_t maxBytes)
    : fileName(std::move(fileName)), maxBytes(maxBytes) {}

bool ReportFile::IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::filesystem::path ReportFile::Path() const {
    return Engine::Device::DataFolder() / fileName;
}

void ReportFile::Append(const Engine::Json& line) {
    const std::string bytes = line.ToString() + "\n";
    const std::filesystem::path path = Path();
    try {
        std::error_code missing;
        const auto size = std::filesystem::file_size(path, missing);
        if (!missing && size > 0 && static_cast<std::int64_t>(size + bytes.size()) > maxBytes) {
            std::filesystem::rename(path, path.string() + ".old");
        }
        AppendBytes(path, bytes);
    } catch (const std::exception& error) {
        if (!std::exchange(failed, true))
            Nestrel::LogErrorFormat("Reports cannot be kept in {0}: {1}", path.string(), error.what());
    }
}

} // namespace Velmora::inline AnalyticsSystem
