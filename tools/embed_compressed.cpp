// Writes the C++ source of a function that returns a file as a zlib stream; cmake/embed.cmake runs it.

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <zlib.h>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes readFile(const std::string& path) {
    // Binary mode prevents the translation of line ends, so the bytes and their count match the
    // file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(in), {}};
}

Bytes deflated(const Bytes& content) {
    // This is the upper limit for the stream. compress2 replaces size with the length it really
    // used, and the surplus is then cut off.
    uLongf size = compressBound(content.size());
    Bytes stream(size);
    if (compress2(stream.data(), &size, content.data(), content.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("cannot compress");
    }
    stream.resize(size);
    return stream;
}

void writeSource(const std::string& path, const std::string& header, const std::string& function,
                 const Bytes& content) {
    constexpr std::size_t bytesPerLine = 24;
    std::ofstream out(path);
    out << "#include \"" << header << "\"\n\n"
        << "kalvo::util::CompressedFile " << function << "() {\n"
        << "    static constexpr unsigned char bytes[] = {";
    std::size_t written = 0;
    // The wider type makes the output a decimal number; an unsigned char would be printed as a
    // character.
    for (const unsigned byte : deflated(content)) {
        // Breaks the line before bytes 0, 24, 48 and so on.
        out << (written++ % bytesPerLine == 0 ? "\n        " : "") << byte << ',';
    }
    // The uncompressed size goes along because the zlib stream does not state it.
    out << "\n    };\n    return {bytes, " << content.size() << "};\n}\n";
    // A failed open is noticed here too, since the stream stays in its failed state.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 4) {
        std::cerr << "usage: embed_compressed INPUT OUTPUT HEADER FUNCTION\n";
        return EXIT_FAILURE;
    }
    try {
        // The input is read before the output is opened, so an unreadable input leaves an existing
        // output file alone.
        writeSource(arguments[1], arguments[2], arguments[3], readFile(arguments[0]));
    } catch (const std::exception& error) {
        std::cerr << "embed_compressed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
