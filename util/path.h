#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>

namespace kalvo::util {

enum class DirectoryKind : std::int32_t { Temporary = 0, Current = 1 };

enum class PathKind : std::int32_t { Absolute = 2, Relative = 3 };

/// A file-system path: a text with "/" as its one separator, never normalised and compared byte for byte.
/// Unlike `std::filesystem::path`, joining never discards the left side, and ".profile" is all extension.
/// What a path names on disk is told by util/operating_system.h.
class Path {
public:
    Path() = default;
    Path(std::string text) : text_(std::move(text)) {}

    /// A null text counts as an empty one.
    Path(const char* text) : text_(text ? text : "") {}

    /// One of the process's directories. Throws `KalvoException` when the system does not tell it.
    explicit Path(DirectoryKind kind);

    Path& assign(std::string text) { return *this = Path(std::move(text)); }

    const std::string& string() const { return text_; }
    const std::string& native() const { return text_; }
    const char* c_str() const { return text_.c_str(); }

    /// Changes nothing, since there is only one separator to prefer.
    Path& makePreferred() { return *this; }

    bool operator==(const Path& other) const = default;

    /// Appends without a separator.
    Path& operator+=(const Path& other);
    Path& operator+=(char character);

    /// Appends, with a separator between two non-empty sides that have none at the seam.
    Path& operator/=(const Path& other);

    /// "a/b.c.d" gives "a", "b.c" and ".d". The root keeps its separator; "a/" has the stem "."; "." and ".." have
    /// no extension.
    void split(Path& directory, Path& stem, Path& extension) const;
    Path stem() const;
    Path extension() const;
    Path filename() const;

    /// Drops the last separator and what follows it; the root keeps its separator.
    Path& removeFileName();
    Path parentPath() const;

    /// Drops one separator at the end, unless it is the root.
    Path& removeTrailingSeparator();

    /// Puts `extension`, with or without its dot, in place of the present one; an empty one removes it.
    Path& replaceExtension(const Path& extension);

    /// The absolute path without "." and "..", and without a separator at the end unless it is the root; it need not
    /// exist, and links are not followed. The empty path gives the current directory. Throws `KalvoException` when
    /// there is no such form.
    Path canonical() const;

private:
    std::string text_;
};

Path operator+(Path path, const Path& other);
Path operator+(Path path, char character);
Path operator/(Path path, const Path& other);
std::ostream& operator<<(std::ostream& stream, const Path& path);

PathKind pathKind(const Path& path);
bool isAbsolute(const Path& path);

/// A UTF-16 path, which may be null, in UTF-8. Throws `KalvoException` for half a surrogate pair.
std::string fromWidePath(const char16_t* text);

}  // namespace kalvo::util
