// The exports of `BaseFixation2` that describe a sender.

#include "comp/kalvozub2/print/fixations/base_fixation2.h"
#include "comp/kalvozub2/print/print_log.h"
#include "util/text/number_text.h"
#include "util/text/trim.h"

namespace kalvo::print2::businesslogic {
namespace {

// Turns the data fields of one sender into numbered print variables for name, heading, address and
// contact. Both public exports follow one path: fetch the data set service, wrap it in `Values` to
// read fields, build name and address as plain text, and hand these to `SenderExport`, which
// writes them under the sender's number. One export finds its fields by number within a set, the
// other by named ids. False means that the service or a usable name is missing.
constexpr std::string_view noService = "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!";

// The values of a sender's fields. A field that does not exist adds nothing to a text, not even its blank.
class Values {
public:
    // Keeps a reference only, so the service must outlive this object.
    explicit Values(const DataSetServiceKalvoDataImpl& service) : service_(service) {}

    bool has(const std::string& id) const { return service_.getDataField(id) != nullptr; }
    std::string of(const std::string& id) const { return has(id) ? service_.getDataField(id)->getValue() : ""; }
    // A field that exists with an empty value still brings its blank, here and in `leading`.
    // Callers that join several parts therefore trim the result where it matters.
    std::string joined(const std::string& id) const { return has(id) ? " " + of(id) : ""; }
    std::string leading(const std::string& id) const { return has(id) ? of(id) + " " : ""; }

private:
    const DataSetServiceKalvoDataImpl& service_;
};

struct Address {
    std::string street{};
    std::string town{};
};

// Writes the variables of one sender.
class SenderExport {
public:
    // Sender number 2 gets the prefix "export.absender.2.", so its name ends up in
    // "export.absender.2.name". Two senders exported with the same number write to the same
    // variables.
    SenderExport(int number, SimplyTypedMap& exports)
        : prefix_(zub2::joinParts("export.absender.", number, '.')), exports_(exports) {}

    void set(std::string_view name, std::string value) { exports_.setStringVariable(variable(name), std::move(value)); }

    void setAddress(Address address) {
        // An empty street leaves its variable unset, while the town is written even when it is
        // empty.
        if (!address.street.empty()) {
            set("strasseMitHausNr", std::move(address.street));
        }
        set("plzort", std::move(address.town));
    }

    void setContact(const FormatFixationExternalClass& fixation, const FormatState& state,
                    const SimplyTypedMap& parameters, const std::string& telephoneId, const std::string& emailId) {
        fixation.exportDataField(state, telephoneId, exports_, variable("telefonnr"), true,
                                 parameters.getText("absender.prefix.telefonnr"));
        // An empty id means that the sender has no e-mail field, and the export is skipped. The
        // telephone id gets no such check and is always passed on as optional.
        if (!emailId.empty()) {
            fixation.exportDataField(state, emailId, exports_, variable("email"), true,
                                     parameters.getText("absender.prefix.email"));
        }
    }

private:
    std::string variable(std::string_view name) const { return prefix_ + std::string(name); }

    std::string prefix_;
    SimplyTypedMap& exports_;
};

// Picks the fields that make up the name for this kind of set. With the values A, B and C in
// fields 1, 4 and 5 the first kind gives "A B C". An empty result tells
// `exportAbsenderFromFieldSet` that there is no sender to print.
std::string nameOf(const Values& values, AbsenderKind kind, const AbsenderFieldSet& set) {
    switch (kind) {
        case AbsenderKind::Fields1And4And5:
            return values.leading(set.field(1)) + values.of(set.field(4)) + values.joined(set.field(5));
        case AbsenderKind::Field5:
        case AbsenderKind::Field5Too:
            return values.of(set.field(5));
        case AbsenderKind::Field2:
            return values.of(set.field(2));
    }
    return {};
}

Address addressOf(const Values& values, const AbsenderFieldSet& set) {
    // Joins the fields in the order given, not in numeric order. Each existing field brings a
    // blank in front, so the trim removes the one before the first.
    const auto line = [&](std::initializer_list<std::size_t> numbers) {
        std::string text;
        for (const std::size_t number : numbers) {
            text += values.joined(set.field(number));
        }
        return util::trim(text);
    };
    // Fields 14, 22 and 33 decide which of three address forms applies, and the first that exists
    // wins, even with an empty value. The order of these checks is therefore the precedence when a
    // set carries more than one form.
    if (values.has(set.field(14))) {
        return {line({10, 11, 12}), line({14, 15})};
    }
    if (values.has(set.field(22))) {
        return {line({18, 19, 20}), line({24, 22, 23})};
    }
    if (values.has(set.field(33))) {
        return {"Postfach " + line({33}), line({30, 31})};
    }
    return {};
}

// Builds the street first and then lets the first existing postcode choose the town. Without any
// postcode or post box number the street stays and the town is empty.
Address addressOf(const Values& values, const AbsenderFields& fields) {
    Address address{.street = values.of(fields.street)};
    if (values.has(fields.houseNumber)) {
        address.street += " " + util::normalizeNumber(values.of(fields.houseNumber));
    }
    address.street += values.joined(fields.houseNumberAddition);

    // The second town name replaces the first only if its field exists. Only the third postcode
    // and the post box use this choice; the first two postcodes go with `town`.
    const std::string secondTown = values.joined(values.has(fields.town2) ? fields.town2 : fields.town);
    if (values.has(fields.postcode1)) {
        address.town = values.of(fields.postcode1) + values.joined(fields.town);
    } else if (values.has(fields.postcode2)) {
        address.town = values.of(fields.postcode2) + values.joined(fields.town) + values.joined(fields.line2Addition);
    } else if (values.has(fields.postcode3)) {
        address.town = values.of(fields.postcode3) + secondTown;
    } else if (values.has(fields.postBoxNumber)) {
        // Replaces the whole address, so a street built above is dropped in favour of the post
        // box. Box number 12, box postcode 10000 and town X give "Postfach 12" and "10000 X".
        address = {"Postfach " + values.of(fields.postBoxNumber), values.of(fields.postBoxPostcode) + secondTown};
    }
    return address;
}

}  // namespace

bool BaseFixation2::exportAbsenderFromFieldSet(const FormatState& state, const SimplyTypedMap& parameters,
                                               SimplyTypedMap& exports, int number, const std::string& heading,
                                               AbsenderKind kind, const AbsenderFieldSet& fields) const {
    const auto* service = getDataSetService(state);
    if (service == nullptr) {
        logError(noService);
        return false;
    }
    const Values values(*service);
    SenderExport sender(number, exports);
    // Written before the name is known, so the heading stays in the exports even when the empty
    // name below makes the method return false.
    sender.set("ueberschrift", heading);
    const std::string name = nameOf(values, kind, fields);
    if (name.empty()) {
        return false;
    }
    sender.set("name", util::trim(name));
    sender.setAddress(addressOf(values, fields));
    // An id for field 9 that equals the bare prefix counts as no e-mail field. The empty id passed
    // in its place makes `setContact` skip the e-mail.
    const bool hasEmailId = fields.field(9) != fields.prefix;
    sender.setContact(*this, state, parameters, fields.field(8), hasEmailId ? fields.field(9) : "");
    return true;
}

bool BaseFixation2::exportAbsender(const FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                   int number, const std::string& heading, const AbsenderFields& fields) const {
    const auto* service = getDataSetService(state);
    if (service == nullptr) {
        logError(noService);
        return false;
    }
    const Values values(*service);
    // Either `name1` or `name3` must exist; `name2` alone is not enough. The check comes before
    // any write, so a false result leaves the exports unchanged.
    if (!values.has(fields.name1) && !values.has(fields.name3)) {
        return false;
    }
    std::string name = values.leading(fields.name1) + values.of(fields.name2);
    if (values.has(fields.name3)) {
        // The inner trim removes the blank that `leading` leaves when `name2` is missing, and the
        // outer one the blank that `joined` puts in front when `name3` stands alone. With A in
        // `name1` and C in `name3`, "A " becomes "A" and then "A C".
        name = util::trim(util::trim(name) + values.joined(fields.name3));
    }
    SenderExport sender(number, exports);
    sender.set("name", name);
    sender.set("ueberschrift", heading);
    sender.setAddress(addressOf(values, fields));
    sender.setContact(*this, state, parameters, fields.telephone, fields.email);
    return true;
}

}  // namespace kalvo::print2::businesslogic
