/*
 * Checks how the print engine prepares text for a PDF page: conversion to WinAnsi bytes, breaking
 * into lines by measured width, and expansion of `${...}` placeholders. Line breaking asks a
 * `PdfDocument` for character widths, and the last test measures the bytes that `toWinAnsi`
 * yields. Each test builds its own objects, so none depends on another.
 */
#include <gmock/gmock.h>

#include "host/engine/engine_error.h"
#include "host/engine/expansion.h"
#include "host/engine/line_breaker.h"
#include "host/engine/win_ansi.h"

namespace kalvo::host::engine {
namespace {

using print2::TemplateText;

TEST(WinAnsi, HoldsLatin9AndReplacesTheRest) {
    EXPECT_EQ(toWinAnsi("aäÿ€ŠšŽžŒœŸ–"), "a\xE4\xFF\x80\x8A\x9A\x8E\x9E\x8C\x9C\x9F\x96");
    EXPECT_EQ(toWinAnsi("a\r\nb\rc\n\td"), "a\nb\nc\n d");
    // The length of 13 keeps the leading NUL in the string. Each unsupported character gives one
    // question mark however many bytes it has, and so does the cut-off sequence at the end:
    // 1+1+2+2+4+1+2 bytes become seven marks.
    EXPECT_EQ(toWinAnsi(std::string("\0\x7F\u0081Ω😀\xFF\xE2\x82", 13)), "???????");
}

TEST(LineBreaker, BreaksAtBlanksAndJoinersAndElseByCharacter) {
    const PdfDocument document;
    // The small addition keeps rounding from pushing the fifth digit out of the line.
    const Millimetres fiveDigits = document.widthOf("00000", Font{}) + 0.01F;
    const auto lines = [&](std::string_view text, Millimetres width, std::size_t maxLines = 99) {
        std::string joined;
        for (const auto& line : breakIntoLines(text, width, Font{}, maxLines, document)) {
            joined += line + "|";
        }
        return joined;
    };
    EXPECT_EQ(lines("12 34 56789 0", fiveDigits), "12 34|56789|0|");
    // A word that is too long still starts on a new line and is then cut after every fifth digit.
    EXPECT_EQ(lines("1 234567890123", fiveDigits), "1|23456|78901|23|");
    EXPECT_EQ(lines("12-/3456", fiveDigits), "12-/|3456|");
    EXPECT_EQ(lines("12 -3456", fiveDigits), "12|-3456|");
    EXPECT_EQ(lines(" 1\n\n 2 \n", fiveDigits), "1||2|");
    // Even a width below one character must take one per line, or breaking would never end.
    EXPECT_EQ(lines("12", 0.1F), "1|2|");
    EXPECT_EQ(lines(" \n ", fiveDigits), "");
    // Text beyond the last allowed line is marked by an ellipsis (0x85), which needs room itself:
    // 678 stays and 90 goes.
    EXPECT_EQ(lines("12345678901", fiveDigits, 2), "12345|678\x85|");
}

TEST(Expansion, ReachesOnlyTheTemplatesOwnTextsAndEnds) {
    print2::FormatStateVariables variables;
    variables.setStringVariable("value", "${number}");
    variables.setIntVariable("number", -7);
    variables.setVariable("own", TemplateText{"<${value} ${number}>"});
    // `own` is a `TemplateText`, so its placeholders are expanded. `value` is a plain string, so
    // the `${number}` inside it stays as text.
    EXPECT_EQ(expand("${own}${missing} $ {} ${open", variables), "<${number} -7> $ {} ${open");
    EXPECT_EQ(expand("${own}${own}", variables, 4), "<${n");

    variables.setVariable("circle", TemplateText{"${circle}"});
    EXPECT_THROW(expand("${circle}", variables), EngineError);
    variables.setVariable("a", TemplateText{"${b}${b}${b}${b}${b}"});
    variables.setVariable("b", TemplateText{"${c}${c}${c}${c}${c}"});
    variables.setVariable("c", TemplateText{"${d}${d}${d}${d}${d}"});
    // There is no circle here, but one placeholder grows into 1 + 5 + 25 + 125 = 156, which must
    // be refused even though `d` is not set.
    EXPECT_THROW(expand("${a}", variables), EngineError);
}

TEST(PdfDocument, KnowsTheWidthOfEveryCharacterThatItCanShow) {
    const PdfDocument document;
    for (const char character : toWinAnsi("~¡§ª¬®°µ¿ßÿ€ŠšŽžŒœŸ")) {
        EXPECT_GT(document.widthOf(character, Font{.bold = true}), 0.5F) << int{character};
        EXPECT_GT(document.widthOf(character, Font{}), 0.5F) << int{character};
    }
}

}  // namespace
}  // namespace kalvo::host::engine
