/*
 * Fills the print engine's variables as the iteration reaches blocks, forms, sub-areas, rows and
 * fields. The start of a block or row raises a flag in the local variables; the next field to
 * start turns it into space above itself and clears it in the enclosing frame. That field then
 * receives its Sachbereich, its value and, if it has a Kennzahl, the two texts for that. Value
 * texts come from the virtual formatValue, which picks a formatter by the field's format name and
 * hands it the field, the state, the assessment period and the print data.
 */
#include "comp/kalvozub2/print/attendants/basic_iterator_attendant.h"

#include "comp/kalvozub2/print/attendants/key_texts.h"
#include "comp/kalvozub2/print/export_names.h"
#include "comp/kalvozub2/print/formatters/formatter_factory.h"
#include "comp/kalvozub2/print/print_log.h"
#include "sdk/print/variable_names.h"
#include "util/text/conversions.h"

namespace kalvo::print2 {
namespace {

constexpr std::string_view firstFieldFlag = "setzeAbstandVorErstemFeld";
constexpr std::string_view firstFieldSpacing = "layout.pdf.zeilenabstand.erstesFeldImBlock";
constexpr char defaultSpacing[] = "5";

// Uses up the flag that setFirstFieldSpacing raised. The spacing goes into the field's own
// variables, so it applies to this field, while the reset goes one frame further out.
void applyFirstFieldSpacing(const FormatState& state, FormatStateVariables& locals) {
    if (locals.getIntVariable(firstFieldFlag) != 1) {
        return;
    }
    // The page description may set the distance; without it the default of 5 applies, and only a
    // debug line tells of it.
    const auto spacing = locals.getStringVariable(firstFieldSpacing);
    if (!spacing) {
        logDebug("Abstandswert nicht als Variable '", firstFieldSpacing,
                 "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", defaultSpacing);
    }
    locals.setStringVariable(spaceBeforeVariable, spacing.value_or(defaultSpacing));
    // The field's own frame ends with the field; the next field has to see the flag cleared.
    state.getEnclosingVariables(Scope::Local)->setIntVariable(firstFieldFlag, 0);
}

void setAndLog(FormatStateVariables& locals, std::string_view name, const std::string& value) {
    locals.setStringVariable(name, value);
    logDebug("\t", name, "\t:\t", value);
}

}  // namespace

void BasicIteratorAttendant::startBlock(FormatState& state) {
    if (auto* locals = state.getVariables(Scope::Local)) {
        setFirstFieldSpacing(*locals);
    } else {
        logError(messages::noLocalScope);
    }
}

void BasicIteratorAttendant::startField(FormatState& state, const DataField& field) {
    auto* locals = state.getVariables(Scope::Local);
    if (locals == nullptr) {
        logError(messages::noLocalScope);
        return;
    }
    logDebug("Befuellung des Contexts mit Context-ID=", locals->getContextId(),
             "mit Werten aus Feld mit Kennung = ", field.getIdentifier());
    // Runs before the value is known, so a field uses up the flag even if its text turns out
    // empty.
    applyFirstFieldSpacing(state, *locals);

    // Set for every field, whether or not it has a Sachbereich.
    locals->setStringVariable(getPrintOutput_VAR_FIELD_SBKEY(), "99");
    if (field.hasSachbereich()) {
        setAndLog(*locals, getPrintOutput_VAR_FIELD_SB(), field.getSachbereich());
    } else {
        logDebug("Kein Sachbereich fuer Feld mit ID=", field.getIdentifier(), " gesetzt");
    }

    // Both texts start empty and come from one call, since a formatter may supply the two
    // together. The second is passed on only if the field has a Kennzahl.
    std::string value;
    std::string kzValue;
    formatValue(state, field, value, kzValue);
    locals->setStringVariable(getPrintOutput_VAR_FIELD_VALUE(), std::move(value));
    if (field.hasKennzahl()) {
        setAndLog(*locals, getPrintOutput_VAR_FIELD_KZ(), field.getKennzahl());
        locals->setStringVariable(getPrintOutput_VAR_FIELD_KZVALUE(), std::move(kzValue));
    } else {
        logDebug("Keine Kennzahl fuer Feld mit ID=", field.getIdentifier(), " gesetzt");
    }
}

// Notes the form's running number and its template name; unlike a block or row, a new form does
// not ask for space above its first field.
void BasicIteratorAttendant::startVordruck(FormatState& state, const FormInstance& instance, std::int32_t number) {
    if (auto* locals = getVariables(state, Scope::Local)) {
        locals->setStringVariable("vordrucknr", util::toString(number));
        locals->setStringVariable("vordruck.name", instance.getTemplate().name);
    }
}

void BasicIteratorAttendant::startUntersachbereich(FormatState& state, std::int32_t number) {
    if (auto* locals = getVariables(state, Scope::Local)) {
        locals->setStringVariable("untersachbereich.aktuellerUSB", util::toString(number));
    }
}

void BasicIteratorAttendant::startMzi(FormatState& state, std::int32_t number) {
    if (auto* locals = getVariables(state, Scope::Local)) {
        locals->setStringVariable("mzibereich.aktuellerMZI", util::toString(number));
        // Raised anew for each row, so the first field of every row is set off, not just the first
        // of the block.
        setFirstFieldSpacing(*locals);
    }
}

void BasicIteratorAttendant::formatValue(const FormatState& state, const DataField& field, std::string& value,
                                         std::string& kzValue) const {
    using namespace businesslogic::formatter;
    // Chosen by the format name alone; a subclass that wants to treat one field differently has to
    // step in before this call, as EUERGenericIteratorAttendant does.
    const Formatter& formatter = FormatterFactory::instance().getFormatter(field.getFormatName());
    FieldContext context{.field = field, .state = state, .veranlagungszeitraum = getVeranlagungszeitraumText(state)};
    if (const auto* service = getDataSetService(state)) {
        // Without the service the context keeps its default for the print data, and formatting
        // goes on.
        context.printDaten = service->getPrintDaten();
    } else {
        logError("DataSetService nicht gefunden - wird ignoriert");
    }
    value = formatter.format(context, &kzValue);
}

std::string BasicIteratorAttendant::getRechtsformText(const DataField& field) const {
    return std::string(legalFormText(field.getValue()));
}

std::string BasicIteratorAttendant::getReligionText(const FormatState& state, const DataField& field,
                                                    int veranlagungszeitraum) const {
    const auto* service = getDataSetService(state);
    if (service == nullptr) {
        return {};
    }
    logDebug("Veranlagerungszeitraum fuer Religion: ", veranlagungszeitraum);
    logDebug("Religionskey wird ersetzt");
    // The free text stands in a second field whose id is derived from this one: for 0100402 it is
    // 0100422. If that field is not found, the key's text from the table is used.
    if (field.getValue() == otherReligion) {
        logDebug("freieReligionField gelesen.");
        if (const auto* freeText = service->getDataField(freeTextFieldOf(field.getBareIdentifier()))) {
            return freeText->getValue();
        }
    }
    return std::string(religionText(field.getValue(), veranlagungszeitraum));
}

// Logs the missing scope itself, so callers need only test for null and skip their work.
FormatStateVariables* BasicIteratorAttendant::getVariables(const FormatState& state, Scope scope) {
    auto* variables = state.getVariables(scope);
    if (variables == nullptr) {
        logError("Kann auf den Variablenspeicher mit Gueltigkeitsbereich ", static_cast<int>(scope),
                 " nicht zugreifen - wird ignoriert!");
    }
    return variables;
}

const DataSetServiceKalvoDataImpl* BasicIteratorAttendant::getDataSetService(const FormatState& state) {
    const auto* service = DataSetServiceKalvoDataImpl::find(state);
    if (service == nullptr) {
        logError("Kann Service ", DataSetServiceKalvoDataImpl::getDataSetServiceName(),
                 " zum Zugriff auf KalvoData nicht auffinden - wird ignoriert");
    }
    return service;
}

// Sets no distance yet. The field that comes next reads the flag and works out the spacing.
void BasicIteratorAttendant::setFirstFieldSpacing(FormatStateVariables& variables) {
    variables.setIntVariable(firstFieldFlag, 1);
}

// Empty when there is no local scope. The result is a view and not a copy, so use it at once, as
// formatValue does for its context.
std::string_view BasicIteratorAttendant::getVeranlagungszeitraumText(const FormatState& state) {
    const auto* locals = getVariables(state, Scope::Local);
    return locals != nullptr ? locals->getText(exported::assessmentPeriod) : std::string_view();
}

}  // namespace kalvo::print2
