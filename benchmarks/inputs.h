#pragma once

#include <string>

namespace kalvo::benchmarks {

/// Writes a correct declaration in which every partner lists plots of land, of four fields each, in a range of rows of
/// the annex AVSE. Gives the path of the file, which lies in the build folder.
std::string writeDeclaration(int partners, int firstRow, int lastRow);

/// A flat document of `elements` children of the root, each holding its number, to which the document type gives 99
/// attributes with defaults. About 14 bytes for each element.
std::string defaultAttributesDocument(int elements);

}  // namespace kalvo::benchmarks
