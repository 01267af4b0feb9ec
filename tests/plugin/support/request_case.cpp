/*
 * Builds the request that the step tests start from and gives them short ways to write fields and
 * read results. Each declaration added gets the same faultless header and differs only in its
 * ticket; tests then spoil single values. The remaining functions turn blocks, records and XML
 * into plain values that compare easily.
 */
#include "tests/plugin/support/request_case.h"

namespace kalvo::test {

// The first call comes from the initializer of the member declaration, so that reference is not
// yet bound here and must not be used. The list takes ownership, while the returned reference
// stays valid because moving the pointer doesn't move the block.
zub2::ZUBErklDaten& Case::addDeclaration(const std::string& ticket) {
    if (!request.nutzdaten) {
        request.nutzdaten = std::make_unique<zub2::ZUBNutzdatenListe>();
    }
    auto block = std::make_unique<zub2::ZUBErklDaten>();
    zub2::ZUBErklDaten& added = *block;
    zub2::ZUBNutzdatenListe::of(request)->add(std::move(block));
    added.setNutzdatenTicket(ticket);
    added.setEmpfaengerId("F");
    // Matches the first four digits of the tax number below; a different office would fail the
    // recipient check.
    added.setEmpfaenger("9181");
    added.setErklaerungVersion("2");
    added.setOrdNrArt("S");
    added.setStNr("9181081508155");
    added.setZeitraum("2017");
    added.setCopyright("Software");
    added.setBescheid("nein");
    return added;
}

void Case::set(const std::string& field, const std::string& value) {
    // Writes to the first declaration, whichever others were added. Once a test drops or replaces
    // the delivery, this reference dangles.
    declaration.addWert(zub2::identifierOf(field, meta), value);
}

std::string Case::get(const std::string& field) const {
    const zub2::ZUBIdentifier identifier = zub2::identifierOf(field, meta);
    // An empty value that is held comes back as "", which keeps it apart from a missing field.
    return declaration.containsWert(identifier) ? declaration.getWert(&identifier) : "(none)";
}

Texts Case::errorIds() const {
    Texts ids;
    for (std::size_t position = 0; position < results.getFehlerAnzahl(); ++position) {
        ids.push_back(results.getFehler(position).fachlicheId);
    }
    return ids;
}

Texts listFields(const zub2::ZUBDaten& block) {
    Texts lines;
    for (const auto& [field, value] : block.getFelder()) {
        const std::string shortText = zub2::getKurzText(field);
        // Drops everything up to the first slash. Without a slash, npos + 1 wraps to 0 and the
        // whole text is kept.
        lines.push_back(field.getName() + ' ' + shortText.substr(shortText.find('/') + 1) + '=' + value);
    }
    return lines;
}

void expectSharedTexts(const zub2::ZubResultRecord& a, const zub2::ZubResultRecord& b) {
    // Compares addresses, not contents, so equal texts in separate buffers fail.
    const auto address = [](const zub2::SharedText& text) -> const void* { return text.view().data(); };
    EXPECT_EQ(address(a.nutzdatenticket), address(b.nutzdatenticket));
    EXPECT_EQ(address(a.privateKennnummer), address(b.privateKennnummer));
}

std::string withoutLayout(std::string xml) {
    // Spaces stay, so a comparison still notices them; breaks and tabs inside values vanish as
    // well.
    std::erase_if(xml, [](char byte) { return byte == '\r' || byte == '\n' || byte == '\t'; });
    return xml;
}

}  // namespace kalvo::test
