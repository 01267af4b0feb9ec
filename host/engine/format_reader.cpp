/*
 * Builds the linked formats of a template from its XML tree. Element names are first bound to
 * layout classes, then the named formats are declared and the columns noted, and only then are the
 * formats filled, each element being read by the function for its layout class. Formats point at
 * one another within `formats_.all`, which must keep its elements in place while it grows. A last
 * pass counts through the links and refuses circles.
 */
#include "host/engine/format_reader.h"

#include <algorithm>
#include <array>

#include "host/services/number_text.h"

namespace kalvo::host::engine {
namespace {

// A format may use others, and these others again; the bound stops a circle as well as a lavish multiplication.
constexpr int maxElementsPerFormat = 500;

// What an element means to the reader. A template chooses its own element names and ties them to
// class names, so code below must ask `classOf` and not compare names.
enum class LayoutClass { Text, FreeText, Line, RunningData, Background, Rule, Divider, Document, Column, ColumnDef };

// The size has to match the rows. Too many do not compile, but too few would leave a pair with an
// empty name that stands for `Text`.
constexpr std::array<std::pair<std::string_view, LayoutClass>, 11> layoutClasses{{
    {"XMLHaruDruckText", LayoutClass::Text},
    {"XMLHaruDruckTextFrei", LayoutClass::FreeText},
    {"XMLHaruDruckZeile", LayoutClass::Line},
    {"XMLHaruLaufdatenbereich", LayoutClass::RunningData},
    {"XMLHaruDruckRechteck", LayoutClass::Background},
    {"XMLHaruDruckLinie", LayoutClass::Rule},
    {"XMLHaruDruckTrennlinie", LayoutClass::Divider},
    {"XMLHaruErstelleDokument", LayoutClass::Document},
    {"XMLHaruTabellenZeile", LayoutClass::Line},
    {"XMLHaruDruckSpalte", LayoutClass::Column},
    {"XMLHaruDruckSpalteDef", LayoutClass::ColumnDef},
}};

// Marked as not returning, so that functions such as `readAlignment` may end with it instead of a
// value.
[[noreturn]] void refuse(const XmlElement& element, std::string_view attribute) {
    throw EngineError("Unzulaessiger Wert \"" + element.get(attribute) + "\" im Attribut " + std::string(attribute) +
                      " von " + element.name);
}

template <typename Number>
Number readNumber(const XmlElement& element, std::string_view attribute, Number least, Number most) {
    const auto number = parseNumber<Number>(element.get(attribute));
    // Both limits are allowed values. Written as a negated "within" rather than as two "outside"
    // tests, because NaN fails each comparison and is refused this way.
    if (!number || !(*number >= least && *number <= most)) {
        refuse(element, attribute);
    }
    return *number;
}

// The fallback serves only a missing attribute; one that is present but malformed or out of range
// is an error.
Millimetres readLength(const XmlElement& element, std::string_view attribute, Millimetres fallback = 0) {
    return element.find(attribute) ? readNumber(element, attribute, 0.F, pageHeight) : fallback;
}

// For widths and heights, which have no fallback and may not be nought.
Millimetres readExtent(const XmlElement& element, std::string_view attribute) {
    return readNumber(element, attribute, 0.1F, pageHeight);
}

Colour readColour(const XmlElement& element) {
    const auto* text = element.find("farbe");
    if (text == nullptr) {
        return 0;
    }
    const auto colour = parseNumber<Colour>(*text, 16);
    // The length is checked as well, since a short text such as "F80" is a valid hexadecimal
    // number too. "FF8000" gives 0xFF8000, and a missing colour gives 0.
    if (!colour || text->size() != 6) {
        refuse(element, "farbe");
    }
    return *colour;
}

// A missing attribute means left, but an unknown word is refused and does not fall back to it.
Alignment readAlignment(const XmlElement& element) {
    if (!element.find("ausrichtung") || element.has("ausrichtung", "links")) {
        return Alignment::Left;
    }
    if (element.has("ausrichtung", "rechts")) {
        return Alignment::Right;
    }
    if (element.has("ausrichtung", "mitte")) {
        return Alignment::Centre;
    }
    refuse(element, "ausrichtung");
}

// An `inhalt` takes precedence over the element's own text and is rewritten as a reference:
// `inhalt="name"` becomes "${name}". Nothing is expanded here, as the values differ from one
// printing to the next.
TextFormat readText(const XmlElement& element) {
    const auto* variable = element.find("inhalt");
    TextFormat text{.x = readLength(element, "x"),
                    .width = readExtent(element, "breite"),
                    .font = {.bold = element.has("fett", "ja")},
                    .colour = readColour(element),
                    .alignment = readAlignment(element),
                    .required = element.has("pflicht", "ja"),
                    .content = variable != nullptr ? "${" + *variable + "}" : element.text};
    if (element.find("groesse")) {
        text.font.points = readNumber(element, "groesse", 1.F, 72.F);
    }
    if (element.find("maxZeilen")) {
        // The upper limit is the field's default, the largest possible number, so of all whole
        // numbers that fit only 0 is refused.
        text.maxLines = readNumber<std::size_t>(element, "maxZeilen", 1, text.maxLines);
    }
    return text;
}

ShapeFormat readShape(const XmlElement& element, ShapeFormat::Kind kind) {
    return {.kind = kind,
            .x = readLength(element, "x"),
            .width = readExtent(element, "breite"),
            .thickness = readLength(element, "staerke", 0.2F),
            .colour = readColour(element)};
}

// Any `lage` but "oben" puts the rule below, a missing one included.
ShapeFormat readRule(const XmlElement& element) {
    return readShape(element,
                     element.has("lage", "oben") ? ShapeFormat::Kind::RuleAbove : ShapeFormat::Kind::RuleBelow);
}

// Takes `x` from the caller, because a divider's `x` belongs to the rule inside it. `parts` is
// kept by address and must therefore be an element of `formats_.all`, never a temporary.
LineFormat readLine(const XmlElement& element, Millimetres x, const Format& parts) {
    return {.x = x,
            .spaceBefore = readLength(element, "platzDavor"),
            .spaceAfter = readLength(element, "platzDanach"),
            .padding = readLength(element, "innenabstand"),
            .keepWithNext = element.has("mitFolgezeile", "ja"),
            .atFoot = element.has("anker", "unten"),
            .parts = &parts};
}

// Counts a format anew each time it is reached, so reuse adds up. A format with a text and a line
// of two texts counts 3 + 3 = 6. In a circle the count grows with every turn until it passes the
// limit, which also ends the recursion; hence the test comes before the descent.
void countElements(const Format& format, int& count) {
    count += 1 + static_cast<int>(format.elements.size());
    if (count > maxElementsPerFormat) {
        throw EngineError("Eine Vorlage enthaelt sich selbst oder zu viele Elemente");
    }
    for (const auto& element : format.elements) {
        if (const auto* line = std::get_if<LineFormat>(&element)) {
            countElements(*line->parts, count);
        } else if (const auto* other = std::get_if<const Format*>(&element)) {
            countElements(**other, count);
        } else if (const auto* choice = std::get_if<Choice>(&element)) {
            for (const auto& alternative : choice->alternatives) {
                countElements(*alternative.format, count);
            }
        }
    }
}

// Serves for one `read`, which moves the formats out at its end. Columns and declared formats are
// remembered as pointers into the XML tree, so the tree must stay unchanged until `read` returns.
class FormatReader {
public:
    explicit FormatReader(const ClassLoader& classes) : classes_(classes) {}

    Formats read(const XmlElement& root) {
        // Comes first, since the column definitions and the layout elements below are looked up
        // among these bindings.
        for (const auto* binding : root.childrenNamed("registrierklasse")) {
            bind(*binding);
        }
        // Every id is known before the first format is read, so that a format may use one that stands below it.
        std::vector<std::pair<const XmlElement*, Format*>> declared;
        for (const auto& element : root.child("formatvorlagen").children) {
            if (element.name == "vorlage" || element.name == "bedingtevorlage") {
                declared.emplace_back(&element, &declare(element.get("id")));
            } else {
                // Columns are gathered in the same pass, before any format is filled, so a row may
                // also refer to a column defined further down.
                defineColumn(element);
            }
        }
        for (const auto& [element, format] : declared) {
            fill(*format, *element);
        }
        // Possible only now that all links are set. Starting from the named formats is enough,
        // because the unnamed ones hang below them. Each start has its own count, so the limit
        // applies to each named format and not to the template as a whole.
        for (const auto& [id, format] : formats_.byId) {
            int count = 0;
            countElements(*format, count);
        }
        return std::move(formats_);
    }

private:
    void bind(const XmlElement& binding) {
        const std::string& className = binding.get("klassenname");
        const auto found = std::ranges::find_if(layoutClasses, [&](const auto& c) { return c.first == className; });
        if (found == layoutClasses.end()) {
            throw EngineError("Die Klasse " + className + " ist unbekannt");
        }
        // A later binding of the same element name replaces the earlier one.
        boundClasses_[binding.get("elementname")] = found->second;
    }

    LayoutClass classOf(const XmlElement& element) const {
        const auto found = boundClasses_.find(element.name);
        if (found == boundClasses_.end()) {
            throw EngineError("Unbekanntes Element " + element.name);
        }
        return found->second;
    }

    // Gives out a format that is still empty, so that references can take its address before
    // `fill` has reached it. A repeated id is an error, as it would leave open which format a
    // reference means.
    Format& declare(const std::string& id) {
        Format& format = formats_.all.emplace_back();
        if (!formats_.byId.emplace(id, &format).second) {
            throw EngineError("Die Vorlage " + id + " ist mehrfach definiert");
        }
        return format;
    }

    void defineColumn(const XmlElement& element) {
        // Whatever stands beside the formats must be a column definition; a text or a line there
        // would belong to no format.
        if (classOf(element) != LayoutClass::ColumnDef) {
            throw EngineError("Das Element " + element.name + " steht in keiner Vorlage");
        }
        columns_[element.get("id")] = &element;
    }

    // Takes the element by value, because the definition's attributes are merged into it and the
    // tree must not change. Inserting keeps what is there, so the column's own attributes win:
    // with `breite` 40 in the definition and 30 in the column, the width is 30.
    TextFormat readColumn(XmlElement element) const {
        const auto found = columns_.find(element.get("spalte"));
        if (found == columns_.end()) {
            refuse(element, "spalte");
        }
        element.attributes.insert(found->second->attributes.begin(), found->second->attributes.end());
        return readText(element);
    }

    // The new format gets no entry in `byId`, so no `vorlageRef` can name it. Filling it may add
    // further formats to `formats_.all` while the reference is held.
    const Format& readNested(const XmlElement& element) {
        Format& format = formats_.all.emplace_back();
        fill(format, element);
        return format;
    }

    // Wraps a single element, since a line holds its parts only through a format.
    template <typename Element>
    const Format& formatOf(Element element) {
        Format& format = formats_.all.emplace_back();
        format.elements.emplace_back(std::move(element));
        return format;
    }

    // Serves named formats, nested ones and lines alike, so a line may carry a `vorlageRef` as
    // well.
    void fill(Format& format, const XmlElement& element) {
        if (element.name == "bedingtevorlage") {
            format.elements.emplace_back(readChoice(element.child("alternativen")));
            return;
        }
        // Placed ahead of the element's own children, so what is referred to comes first in the
        // list. Only the address is taken, as the other format may still be empty.
        if (element.find("vorlageRef")) {
            format.elements.emplace_back(&formats_.referredToBy(element));
        }
        for (const auto& child : element.children) {
            if (child.name == "vorlage") {
                format.elements.emplace_back(&readNested(child));
            } else {
                addLayoutElement(format, child);
            }
        }
    }

    Choice readChoice(const XmlElement& alternatives) {
        Choice choice;
        for (const auto& alternative : alternatives.children) {
            const XmlElement& test = alternative.child("bedingung");
            print2::SimplyTypedMap parameters;
            // The condition receives every attribute of the test, `auswerten` and `negiert`
            // included.
            for (const auto& [name, value] : test.attributes) {
                parameters.setStringVariable(name, value);
            }
            // A new object for each alternative, since the parameters are stored in it and differ
            // between tests of the same class.
            auto condition = classes_.create<print2::formatting::finder::FormatConditionalAssignmentPredicate>(
                test.get("auswerten"));
            condition->setParameters(std::move(parameters));
            // Kept in the order of the template, which decides when several conditions hold.
            choice.alternatives.push_back(
                {std::move(condition), test.has("negiert", "ja"), &readNested(alternative.child("vorlage"))});
        }
        return choice;
    }

    void addLayoutElement(Format& format, const XmlElement& element) {
        auto& elements = format.elements;
        switch (classOf(element)) {
            case LayoutClass::Text:
                elements.emplace_back(readText(element));
                break;
            case LayoutClass::Column:
                elements.emplace_back(readColumn(element));
                break;
            case LayoutClass::Background:
                elements.emplace_back(readShape(element, ShapeFormat::Kind::Background));
                break;
            case LayoutClass::Rule:
                elements.emplace_back(readRule(element));
                break;
            case LayoutClass::Line:
                elements.emplace_back(readLine(element, readLength(element, "x"), readNested(element)));
                break;
            case LayoutClass::Divider:
                // The line starts at 0 and the rule inside carries the `x`. Giving it to both
                // would count it twice: an `x` of 10 would draw the rule at 20.
                elements.emplace_back(readLine(element, 0, formatOf(readRule(element))));
                break;
            case LayoutClass::FreeText:
                // Setting `y` takes the line out of the flow. The `x` goes to the text alone and
                // the line keeps 0, for the same reason as with a divider.
                elements.emplace_back(LineFormat{.y = readExtent(element, "y"), .parts = &formatOf(readText(element))});
                break;
            case LayoutClass::RunningData:
                // The flag belongs to the format that directly holds the element, whereas the type
                // area is one for the whole template; a later element of this kind overwrites it.
                format.holdsRunningData = true;
                formats_.typeArea = {readLength(element, "x"), readLength(element, "y"), readExtent(element, "breite"),
                                     readExtent(element, "hoehe")};
                break;
            case LayoutClass::Document:
                formats_.title = element.get("titel");
                break;
            case LayoutClass::ColumnDef:
                throw EngineError("Das Element " + element.name + " darf in keiner Vorlage stehen");
        }
    }

    const ClassLoader& classes_;
    std::map<std::string, LayoutClass> boundClasses_;
    std::map<std::string, const XmlElement*> columns_;
    Formats formats_;
};

}  // namespace

// Throws instead of returning null, so callers can use the result unchecked. While the formats are
// being read, it works only once all ids are declared.
const Format& Formats::referredToBy(const XmlElement& element) const {
    const std::string& id = element.get("vorlageRef");
    const auto found = byId.find(id);
    if (found == byId.end()) {
        throw EngineError("Die Vorlage " + id + " ist unbekannt");
    }
    return *found->second;
}

Formats readFormats(const XmlElement& root, const ClassLoader& classes) {
    return FormatReader(classes).read(root);
}

}  // namespace kalvo::host::engine
