#pragma once

#include <string>

namespace kalvo::benchmarks {

/// Writes a correct declaration in which every partner lists plots of land, of four fields each, in a range of rows of
/// the annex AVSE. Gives the path of the file, which lies in the build folder.
std::string writeDeclaration(int partners, int firstRow, int lastRow);

}  // namespace kalvo::benchmarks
