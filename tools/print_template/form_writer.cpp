/*
 * Turns the field table of one form part into indented XML for the print template. writeForm
 * groups the fields by form line in a sorted map, and FormWriter walks that map and the outline's
 * headings side by side, opening a block when it meets the heading's field. The stack of open
 * elements drives both the indentation and the closing tags, so elements with children have to go
 * through open and closeDownTo. Both sequences must agree in order, or the walk ends with headings
 * left over and throws.
 */
#include "tools/print_template/form_writer.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

#include "runtime/core/api/meta_feld.h"
#include "util/text/edit.h"

namespace kalvo::tools {
namespace {

using durvanrules_39_0::FieldRecord;
using durvanrules_39_0::IMetaFeld;
using Fields = std::vector<const FieldRecord*>;

// Puts "82a" between "82" and "83".
using LineKey = std::pair<int, std::string>;

LineKey lineOf(const FieldRecord& field) {
    const std::string line(field.description->line);
    return {std::stoi(line), line};
}

const std::string& typeOf(const FieldRecord& field) {
    return field.metaFeld->get(IMetaFeld::KEY_Feldtyp);
}

// The printout answers in words, so it needs no key to the codes.
std::string_view captionOf(const FieldRecord& field) {
    const std::string_view label = field.description->label;
    // Without the mark, find returns npos and the whole label is kept.
    return label.substr(0, label.find(" (Ja = "));
}

// The ampersand has to go first; otherwise the one in a fresh &lt; would be escaped again.
std::string escaped(std::string_view text) {
    return util::replaceAll(util::replaceAll(text, "&", "&amp;"), "<", "&lt;");
}

// The leading space lets calls be chained directly behind an element name.
std::string attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + escaped(value) + "\"";
}

std::string textVariable(std::string_view name, std::string_view text) {
    return "<textvariable" + attribute("varname", name) + ">" + escaped(text) + "</textvariable>";
}

class FormWriter {
public:
    FormWriter(std::ostream& out, const FormOutline& outline) : out_(out), outline_(outline) {}

    void write(const std::map<LineKey, Fields>& lines, bool hasPartners) {
        open("vordruck", attribute("name", outline_.name) + attribute("vorlageRef", "neuerVordruck"));
        put(textVariable("vordruck.text", outline_.title));
        if (hasPartners) {
            open("untersachbereich", attribute("vorlageRef", "neuerUntersachbereich"));
        }
        put("<statischerinhalt" + attribute("vorlageRef", "spaltenkoepfe") + "/>");

        // Blocks start at depth 1, or at 2 when the partner element is open as well.
        const std::size_t depthOfBlocks = open_.size();
        auto heading = outline_.headings.begin();
        for (const auto& [line, fields] : lines) {
            // One line may open several headings, such as a level 1 and a level 2 heading on the
            // same field. The iterator waits at a heading until its field turns up, so a misplaced
            // one holds back all that follow.
            for (; heading != outline_.headings.end() && holds(fields, heading->field); ++heading) {
                // Level 1 closes all blocks, while level 2 keeps the enclosing level 1 block open.
                // At a block depth of 2, a level 2 heading closes down to 3 elements.
                closeDownTo(depthOfBlocks + static_cast<std::size_t>(heading->level) - 1);
                openBlock(*heading);
            }
            writeLine(fields);
        }
        // The check comes after the lines, so part of the form has already reached the stream when
        // this throws.
        if (heading != outline_.headings.end()) {
            throw std::runtime_error("the heading of field " + std::to_string(heading->field) + " is out of order");
        }
        closeDownTo(0);
    }

private:
    static bool holds(const Fields& fields, int id) {
        return std::ranges::any_of(fields, [&](const auto* field) { return field->uniqueName == std::to_string(id); });
    }

    void openBlock(const Heading& heading) {
        // The caller has already closed the previous block, which is all that an untitled heading
        // is for.
        if (heading.title.empty()) {
            return;
        }
        const std::string level = std::to_string(heading.level);
        const std::string field = std::to_string(heading.field);
        // The level keeps the uid distinct where two headings share a field: 6007011.1 and
        // 6007011.2 both get the name ab_6007011.
        open("block", attribute("name", "ab_" + field) + attribute("uid", field + "." + level) +
                          attribute("vorlageRef", "blockEbene_" + level));
        put(textVariable("block.text", heading.title));
    }

    // The sums of a line's rows follow them; any other single value announces them.
    void writeLine(const Fields& fields) {
        Fields rows;
        Fields sums;
        for (const auto* field : fields) {
            // Tested before the label, so a repeating field whose label begins with Summe still
            // counts as a column.
            if (field->maxRows > 1) {
                rows.push_back(field);
            } else if (field->description->label.starts_with("Summe")) {
                sums.push_back(field);
            } else {
                writeField(*field);
            }
        }
        writeRows(rows);
        for (const auto* field : sums) {
            writeField(*field);
        }
    }

    void writeRows(Fields columns) {
        if (columns.empty()) {
            return;
        }
        // A row's designation comes first.
        std::ranges::stable_sort(columns, {}, [](const auto* field) { return typeOf(*field) != "String"; });
        // The first column after sorting supplies the row count for the whole group.
        open("mzi", attribute("max", std::to_string(columns.front()->maxRows)) +
                        attribute("felderanzahl", std::to_string(columns.size())) +
                        attribute("vorlageRef", "neuerMzi"));
        put(textVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "0"));
        for (const auto* field : columns) {
            writeField(*field);
        }
        // Closes just the mzi element and leaves the surrounding blocks open.
        closeDownTo(open_.size() - 1);
    }

    void writeField(const FieldRecord& field) {
        std::string attributes = attribute("id", field.path) + attribute("vorlageRef", formatOf(field)) +
                                 attribute("zeilennummer", field.description->line);
        if (typeOf(field) == "JaNein") {
            attributes += attribute("jaWert", field.metaFeld->get(IMetaFeld::KEY_WertWahr)) +
                          attribute("neinWert", field.metaFeld->get(IMetaFeld::KEY_WertFalsch));
        } else if (typeOf(field) == "Enumeration") {
            attributes += attribute("oberflaechenwertDrucken", "ja");
        }
        put("<feld" + attributes + ">" + textVariable("feldtext", captionOf(field)) + "</feld>");
    }

    // The first match wins: a repeating field gets a column format even if it is listed as a
    // result, and a result outranks an enumeration. The id must be numeric, as std::stoi reads it.
    std::string_view formatOf(const FieldRecord& field) const {
        const bool isText = typeOf(field) == "String";
        if (field.maxRows > 1) {
            return isText ? "spaltenformat_position_links" : "spaltenformat_position";
        }
        if (std::ranges::count(outline_.results, std::stoi(field.uniqueName)) > 0) {
            return "spaltenformat_ergebnis";
        }
        if (typeOf(field) == "Enumeration") {
            return "spaltenformat_5_7_kz_links";
        }
        if (field.description->sbKz.kennzahl.empty()) {
            return isText ? "spaltenformat_3_links" : "spaltenformat_3";
        }
        return isText ? "spaltenformat_5_7_links" : "spaltenformat_5_7";
    }

    // The outermost element is indented by 4 spaces, and one inside three open elements by 10.
    void put(const std::string& text) { out_ << std::string(4 + 2 * open_.size(), ' ') << text << '\n'; }

    void open(const std::string& element, const std::string& attributes) {
        // The tag is written before the push, and in closeDownTo after the pop, so both tags of an
        // element line up.
        put("<" + element + attributes + ">");
        open_.push_back(element);
    }

    void closeDownTo(std::size_t depth) {
        while (open_.size() > depth) {
            const std::string element = std::move(open_.back());
            open_.pop_back();
            put("</" + element + ">");
        }
    }

    std::ostream& out_;
    const FormOutline& outline_;
    std::vector<std::string> open_;
};

}  // namespace

void writeForm(std::ostream& out, const FormOutline& outline, const durvanrules_39_0::IMetaDataValidierung& meta) {
    std::map<LineKey, Fields> lines;
    for (const FieldRecord& field : meta.getFields()) {
        if (field.formPart->name == outline.name && field.description->line != "0") {
            // Fields that share a line keep the order in which getFields delivers them.
            lines[lineOf(field)].push_back(&field);
        }
    }
    FormWriter(out, outline).write(lines, meta.findFormPart(outline.name)->maxUsb > 0);
}

}  // namespace kalvo::tools
