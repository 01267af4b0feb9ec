#include "rules/frame/tables/meta_object.h"

#include <vector>

#include "rules/frame/tables/containers.h"
#include "rules/frame/tables/data_kind.h"
#include "rules/frame/tables/fields.h"
#include "runtime/core/meta/mandatory_fields.h"

namespace kalvo_77_2017 {
namespace {

std::vector<tables::FieldTable> allFields() {
    using namespace tables;
    std::vector<FieldTable> all;
    for (const auto formPart :
         {headerFields(), euerFields(), aveuerFields(), szeFields(), seFields(), avseFields(), erFields()}) {
        all.insert(all.end(), formPart.begin(), formPart.end());
    }
    return all;
}

/// Line breaks and the printable characters of ISO 8859-15, except the no-break space, the soft hyphen, ©, ¶ and ·.
durvanrules_39_0::PermittedCharacters permittedCharacters() {
    return {{u'\n', u'\n'}, {u'\r', u'\r'}, {u' ', u'~'}, {u'¡', u'£'}, {u'¥', u'¥'}, {u'§', u'§'},
            {u'ª', u'¬'},   {u'®', u'³'},   {u'µ', u'µ'}, {u'¹', u'»'}, {u'¿', u'ÿ'}, {u'Œ', u'œ'},
            {u'Š', u'š'},   {u'Ÿ', u'Ÿ'},   {u'Ž', u'ž'}, {u'€', u'€'}};
}

}  // namespace

const durvanrules_39_0::IMetaDatenartVZApp& Meta_kalvo_77_2017::getInstance() {
    static const Meta_kalvo_77_2017 instance;
    return instance;
}

// There is no rule table: each rule carries its own number, message and reported field.
Meta_kalvo_77_2017::Meta_kalvo_77_2017()
    : MetaDatenartVZApp(tables::dataKind, {.containers = tables::containers(), .fields = allFields()}) {
    setAdditivPflichtfelder(durvanrules_39_0::getLokalePflichtInfos());
    getMetaDataValidierung().setErlaubteZeichen(permittedCharacters());
}

}  // namespace kalvo_77_2017
