/*
 * Implements paths as plain text operations on one string, cutting at the last "/" and at the last
 * dot behind it. Two small position finders carry the work: stem, extension, replaceExtension and
 * removeFileName use them, and split, filename and parentPath are built from those. The disk and
 * the process play no part except in canonical and the DirectoryKind constructor, which ask the
 * system for directories.
 */
#include "util/path.h"

#include <filesystem>
#include <ostream>
#include <string_view>

#include "util/kalvo_exception.h"
#include "util/operating_system.h"
#include "util/text/edit.h"
#include "util/text/utf8.h"

namespace kalvo::util {
namespace {

using exception::KalvoException;

constexpr char separator = '/';
constexpr std::size_t maxCanonicalLength = 32767;

// Without a separator the whole text is the name. With one at the end the name is empty and the
// result equals the path's length, which is still a valid position for substr.
std::size_t fileNameStart(std::string_view path) {
    const std::size_t lastSeparator = path.rfind(separator);
    return lastSeparator == noPosition ? 0 : lastSeparator + 1;
}

/// The position of the extension's dot; the end of the path when it has no extension.
std::size_t extensionStart(std::string_view path) {
    const std::size_t nameStart = fileNameStart(path);
    // Searching the name alone keeps a dot in a directory from counting: "a.b/c" has no extension.
    // In "a/b.c.d" the name starts at 2 and its last dot is at 3, so the extension starts at 5.
    const std::string_view name = path.substr(nameStart);
    const std::size_t dot = name.rfind('.');
    return dot == noPosition || name == "." || name == ".." ? path.size() : nameStart + dot;
}

}  // namespace

Path::Path(DirectoryKind kind) {
    if (kind == DirectoryKind::Temporary) {
        *this = tempDirectory();
    } else if (kind == DirectoryKind::Current) {
        *this = currentDirectory();
    }
}

Path& Path::operator+=(const Path& other) {
    text_ += other.text_;
    return *this;
}

Path& Path::operator+=(char character) {
    text_ += character;
    return *this;
}

Path& Path::operator/=(const Path& other) {
    // An absolute right side is appended like any other: "a" and "/b" give "a/b".
    const bool needsSeparator =
        !text_.empty() && !other.text_.empty() && text_.back() != separator && other.text_.front() != separator;
    text_ += needsSeparator ? separator + other.text_ : other.text_;
    return *this;
}

void Path::split(Path& directory, Path& stem, Path& extension) const {
    const Path whole = *this;  // One of the results may be this path itself.
    directory = whole.parentPath();
    stem = whole.stem();
    extension = whole.extension();
}

Path Path::stem() const {
    // "a/" has the parent "a" and thus the stem ".", while "/" is its own parent and falls through
    // to an empty stem.
    if (text_.ends_with(separator) && !parentPath().text_.ends_with(separator)) {
        return ".";
    }
    const std::size_t start = fileNameStart(text_);
    return text_.substr(start, extensionStart(text_) - start);
}

Path Path::extension() const {
    return text_.substr(extensionStart(text_));
}

Path Path::filename() const {
    return stem() + extension();
}

Path& Path::removeFileName() {
    // Keeps the last separator for the moment, so that removeTrailingSeparator can tell the root
    // from the rest: "a/b" becomes "a/" and then "a", "/b" becomes "/" and stays. A bare name
    // becomes empty.
    text_.resize(fileNameStart(text_));
    return removeTrailingSeparator();
}

Path Path::parentPath() const {
    return Path(*this).removeFileName();
}

Path& Path::removeTrailingSeparator() {
    if (text_.size() > 1 && text_.back() == separator) {
        text_.pop_back();
    }
    return *this;
}

Path& Path::replaceExtension(const Path& extension) {
    // Built before the erase below, so the argument may be this very path.
    const std::string dotted = extension.text_.empty() ? "" : withPrefix(extension.text_, ".");
    text_.erase(extensionStart(text_)).append(dotted);
    return *this;
}

Path Path::canonical() const {
    if (text_.empty()) {
        return currentDirectory();
    }
    std::error_code error;
    // lexically_normal works on the text alone, so "link/.." vanishes even when the link leads
    // elsewhere. A relative path is completed with the working directory at the time of the call.
    std::string full = std::filesystem::absolute(text_, error).lexically_normal().string();
    // A NUL is refused because system calls would stop reading there and see a different path.
    if (error || full.size() >= maxCanonicalLength || text_.find('\0') != noPosition) {
        throw KalvoException(KalvoException::fileAccessFailure,
                             "Der Dateipfad von \"" + text_ + "\" konnte nicht kanonisiert werden");
    }
    // Normalising "a/." or "a/.." leaves one separator at the end, which would make the path its own parent.
    return Path(std::move(full)).removeTrailingSeparator();
}

// The left side is taken by value, so the append changes a copy and the caller's path stays as it
// was.
Path operator+(Path path, const Path& other) {
    return path += other;
}

Path operator+(Path path, char character) {
    return path += character;
}

Path operator/(Path path, const Path& other) {
    return path /= other;
}

std::ostream& operator<<(std::ostream& stream, const Path& path) {
    return stream << path.string();
}

PathKind pathKind(const Path& path) {
    // Only a leading "/" makes a path absolute; the empty path is relative.
    return path.string().starts_with(separator) ? PathKind::Absolute : PathKind::Relative;
}

bool isAbsolute(const Path& path) {
    return pathKind(path) == PathKind::Absolute;
}

std::string fromWidePath(const char16_t* text) {
    std::string path;
    if (text != nullptr && !appendUtf8(path, text)) {
        throw KalvoException(KalvoException::pathUnavailable,
                             "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
    }
    return path;
}

}  // namespace kalvo::util
